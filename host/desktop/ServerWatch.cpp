#include "desktop/ServerWatch.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/EntryPoints.h"
#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>

using backend::BackEnd;
using namespace engine;

namespace desktop {
namespace {

// Seconds.
constexpr std::time_t shortestPause = 5;
// A server that answers every look but no sign-in is asked less often, and still soon after it has mended.
constexpr std::time_t longestPause = 15;

// Any reply at all: whatever answers is worth a sign-in, whose own replies tell whether the server is well. A
// server may refuse a plain look, or a small one in front of it may not implement it.
bool isThere(const HttpResponse& response) {
    return response.status > 0;
}

bool needsConnection() {
    const BackEnd& backEnd = BackEnd::getInstance();
    return !backEnd.isConnected() && !backEnd.isBusy() && !backEnd.isSignInPostponed();
}

// A signed-in player's request was given up, and nothing may ask the server again until the player does.
bool missesServer() {
    const BackEnd& backEnd = BackEnd::getInstance();
    return backEnd.hasLostServer() && backEnd.isLogin() && !backEnd.isBusy();
}

} // namespace

void ServerWatch::connect(const std::string& id) {
    deviceId = id;
    cppConnect(deviceId);
    lookNow();
}

void ServerWatch::lookNow() {
    if (deviceId.empty()) {
        return;
    }
    pause = shortestPause;
    look(++turns);
}

void ServerWatch::lookLater() {
    services().after(pause, [this, turn = ++turns] { look(turn); });
}

void ServerWatch::look(std::uint64_t turn) {
    if (turn != turns || waitingForAnswer) {
        return;
    }
    if (!needsConnection() && !missesServer()) {
        pause = shortestPause;
        lookLater();
        return;
    }
    waitingForAnswer = true;
    services().http->send({.url = BackEnd::getInstance().getServerAddress() + "/"},
                          [this](const HttpResponse& response) { onAnswer(response); });
}

void ServerWatch::onAnswer(const HttpResponse& response) {
    waitingForAnswer = false;
    if (!isThere(response)) {
        pause = shortestPause;
    } else if (needsConnection()) {
        logDebug("drubo7: the server answers again");
        cppConnect(deviceId);
        pause = std::min(2 * pause, longestPause);
    } else if (missesServer()) {
        BackEnd::getInstance().onServerAnswers();
        pause = std::min(2 * pause, longestPause);
    }
    lookLater();
}

} // namespace desktop
