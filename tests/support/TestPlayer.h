#pragma once

#include "Service.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <vector>

namespace httplib {
class Client;
}

namespace support {

// A server's reply, decrypted. A path such as "games/0/stage" leads to a value in its data, and reading one
// that is not there throws.
class ServerReply {
public:
    static constexpr int noAnswer = -1;

    ServerReply() = default;
    explicit ServerReply(const std::string& body);

    // The error's code, or 0 for none.
    int error() const { return errorCode; }
    const std::string& data() const { return dataText; }
    // The decrypted word list that came with it.
    const std::string& wordList() const { return wordListText; }

    bool has(const std::string& path) const;
    int number(const std::string& path) const;
    std::string text(const std::string& path) const;
    // Of an array.
    int size(const std::string& path) const;

private:
    struct Parsed;

    int errorCode = noAnswer;
    std::string dataText;
    std::string wordListText;
    std::shared_ptr<const Parsed> parsed;
};

// A word of an uploaded game.
struct PlayedWord {
    int id = 0;
    int guessed = 1;
    int missed = 0;
};

// A single game or a round, as a TestPlayer uploads it.
struct PlayedGame {
    int score = 0;
    std::vector<PlayedWord> words;
    int skips = 0;
    int hints = 0;
    int solves = 0;
    int seconds = 30; // The clock of four letters, with no time won.
    std::string language = "en";
    int letters = 4;
    std::string uploadKey; // None when empty.

    // How long the game takes a player who is quick, whose every loss is a wrong word.
    double realSeconds() const;
};

class TestServer;

// A player without the game: sends any action over HTTP, and follows the tokens as the game does.
class TestPlayer {
public:
    // Not signed in, and without a token.
    explicit TestPlayer(int port, std::string deviceId = "device");
    // Signed in with the game-service id "id-" + nickname, on a device of the same name.
    static TestPlayer signedIn(int port, const std::string& nickname);
    // The same, and the player lets the real time of each game pass on the server's clock before uploading
    // it.
    static TestPlayer signedIn(TestServer& server, const std::string& nickname);
    TestPlayer(TestPlayer&&) noexcept;
    ~TestPlayer();

    // Goes on with the same token at another server.
    void connectTo(int port);
    // Fetches a temporary token, and then sends the sign-in action.
    ServerReply signIn(const std::string& action, const std::string& members);

    // The members are those of the request's JSON object, without its braces.
    template <typename... Values>
    ServerReply send(const std::string& action, fmt::format_string<Values...> members, Values&&... values) {
        return post(request(action, fmt::format(members, std::forward<Values>(values)...)));
    }
    server::Request request(const std::string& action, const std::string& members) const;
    ServerReply post(const server::Request& request);
    const server::Request& lastRequest() const { return last; }

    ServerReply sendBonuses(int stones, int skips, int hints, int solves);
    int stones() { return sendBonuses(0, 0, 0, 0).number("stones"); }
    ServerReply sendGame(const PlayedGame& game);

    // Returns the room's id.
    int createRoom(int rivalId, int letters = 4, bool isRechallenge = false, bool isFriend = false);
    ServerReply startTurn(int room, int stage);
    // A round without words is a skipped turn.
    ServerReply sendRound(int room, int stage, const PlayedGame& game);
    ServerReply roomInfo(int room) { return send("get_roominfo", R"("room_id":{})", room); }
    ServerReply lobby() { return send("get_multiplayer_games", ""); }
    ServerReply closeRoom(int room, bool isFinish);

    int id = 0;
    std::string token;
    std::string deviceId;
    // Sent as the X-Forwarded-For header, unless empty.
    std::string forwardedFor;
    // From now on, the player lets the real time of each game pass on the server's clock before uploading it.
    void takesRealTimeOn(TestServer& server);
    // Without it, every game is uploaded at once, as a cheat would.
    std::function<void(double seconds)> letTimePass;

private:
    void play(const PlayedGame& game);

    std::unique_ptr<httplib::Client> client;
    server::Request last;
    // Of the turn that was started last in each room.
    std::map<int, int> turnSeeds;
};

} // namespace support
