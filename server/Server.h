#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace server {

// Seconds since the machine started, on a clock that nobody sets and that runs on while the machine sleeps.
std::time_t secondsSinceBoot();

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
