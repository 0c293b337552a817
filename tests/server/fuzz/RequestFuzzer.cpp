// Each line of an input is a request: a digit for who sends it, the action, a space and the members of its
// JSON object. Players 0 and 1 are signed in, and any other has a temporary token. A line that has "!" for
// the space sends the rest as the body itself.

#include "Wire/ErrorCode.h"
#include "support/TestPlayer.h"
#include "support/TestServer.h"
#include "support/WordLists.h"

#include <sstream>

namespace {

using namespace support;

server::Settings settingsInMemory(const WordLists& lists) {
    return {.databaseFile = ":memory:", .wordListFolder = lists.folder(), .clock = [] {
                return TestServer::startTime;
            }};
}

// Fresh for each input, so that a finding can be repeated from its input alone.
class World {
public:
    World() {
        for (TestPlayer& player : players) {
            send(player, player.request("get_tmp_token", ""));
        }
        send(players[0], players[0].request("login_by_gp", R"("nickname":"Ann","google_play_id":"ann")"));
        send(players[1], players[1].request("login_by_gp", R"("nickname":"Bob","google_play_id":"bob")"));
    }

    void play(const std::string& line) {
        const std::size_t split = line.find_first_of(" !", 1);
        if (split == std::string::npos) {
            return;
        }
        TestPlayer& player = players[line[0] == '0' ? 0 : line[0] == '1' ? 1 : 2];
        server::Request request = player.request(line.substr(1, split - 1), line.substr(split + 1));
        if (line[split] == '!') {
            request.body = line.substr(split + 1);
        }
        send(player, request);
    }

private:
    void send(TestPlayer& player, const server::Request& request) {
        const ServerReply reply(service->answer(request));
        if (reply.error() == ServerReply::noAnswer ||
            reply.error() == static_cast<int>(backend::ErrorCode::DatabaseFailed)) {
            std::abort();
        }
        if (reply.has("token")) {
            player.token = reply.text("token");
        }
    }

    static inline const WordLists wordLists{WordLists::Words{}};

    std::unique_ptr<server::Service> service = server::Service::open(settingsInMemory(wordLists)).service;
    std::array<TestPlayer, 3> players{TestPlayer(0), TestPlayer(0), TestPlayer(0)};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    std::istringstream lines(std::string(data, data + size));
    for (std::string line; std::getline(lines, line);) {
        world.play(line);
    }
    return 0;
}
