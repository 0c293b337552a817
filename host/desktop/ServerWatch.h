#pragma once

#include "services/HttpClient.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace desktop {

// Does for the desktop what a phone's host does when the network comes back: it asks the game to sign in
// again. While the game has no connection to its server, it looks now and then whether the server answers,
// and at once when the window comes back to the front. It looks too while the game has given up a request
// for want of an answer, and then tells the game that the server answers, so that nothing waits for the
// player to ask again. A look is one plain request: any answer to it tells that the server is there. While
// the server has put the sign-in off, the game tries again by itself, and the watch waits for that.
class ServerWatch {
public:
    // Takes over after the host's first sign-in, with the same device id.
    void connect(const std::string& id);
    // The window is in front again.
    void lookNow();

private:
    void lookLater();
    void look(std::uint64_t turn);
    void onAnswer(const engine::HttpResponse& response);

    std::string deviceId;
    std::time_t pause = 0;
    // Only the newest look that was asked for counts.
    std::uint64_t turns = 0;
    bool waitingForAnswer = false;
};

} // namespace desktop
