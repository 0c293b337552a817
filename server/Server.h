#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {

// Seconds since the machine started, on a clock that nobody sets and that runs on while the machine sleeps.
std::time_t secondsSinceBoot();

// As many as a client address may have at once, and then how many more each hour.
struct Quota {
    int atOnce = 0;
    int perHour = 0;
};

// What one client address may have. A class behind one router is let in: twenty newcomers at once, and each
// starting the game a few times an hour.
struct AddressLimits {
    // "create_anon", and "login_by_gp" with an id that has no account yet.
    Quota newAccounts{.atOnce = 20, .perHour = 9};
    // "get_tmp_token", "login_by_gp", "login_as_anon" and "create_anon".
    Quota signIns{.atOnce = 100, .perHour = 200};
    bool isLifted = false;
};

struct Settings {
    std::string host = "127.0.0.1";
    int port = 0;               // 0 picks a free one.
    std::string databaseFile;   // Made when it is missing.
    std::string wordListFolder; // Read only by a database that holds no word lists yet.
    // Seconds since 1970. Called on the server's threads.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
    // Seconds since any moment, by a clock that never steps, which measures what really passes between
    // requests. Called on the server's threads.
    std::function<std::time_t()> steadyClock = secondsSinceBoot;
    AddressLimits limits;
    // Whose X-Forwarded-For header tells where a request came from.
    std::vector<std::string> trustedProxies;
};

// The companion server, answering on threads of its own for as long as this object lives. Destroying it lets
// the requests under way finish, but does not wait for idle connections.
class Server {
public:
    struct Started {
        std::unique_ptr<Server> server;
        std::string error; // One line for the user, when there is no server.
    };

    // Returns as soon as requests may be sent. A new database takes in the word lists before that, and one
    // that cannot is an error.
    static Started start(const Settings& settings);
    ~Server();

    int port() const;
    // "http://HOST:PORT"
    std::string url() const;

private:
    struct Running;

    explicit Server(std::unique_ptr<Running> running);

    std::unique_ptr<Running> running;
};

} // namespace server
