/*
 * Passes the screens' requests on to the host, queues work for a busy server client, and settles
 * what a stay in the background costs a running game. The host pointer starts out null, so
 * setHost() has to come before any call that uses it. Leaving and returning are tied together by
 * savedTime, which the one sets and the other consumes.
 */
#include "Core/Singleton.h"

#include "Core/Host.h"
#include "Core/SceneManager.h"
#include "Engine.h"
#include "Play/GameScreen.h"
#include "Play/Stopwatch.h"
#include "services/Log.h"

#include <algorithm>
#include <utility>

using namespace engine;

Singleton& Singleton::getInstance() {
    return services().instance<Singleton>();
}

bool Singleton::connected() const {
    const bool hasNetwork = host->isConnected();
    logDebug("drubo7: JAVA isConnected() returns {}", hasNetwork ? "TRUE" : "FALSE");
    return hasNetwork;
}

bool Singleton::isOnline() const {
    return connected() && backend::BackEnd::getInstance().isConnected();
}

void Singleton::whenServerIsFree(std::function<void()> task) {
    waitingRequests.add(std::move(task));
    sendWaitingRequests();
}

void Singleton::sendWaitingRequests() {
    // While sendWhile() returns true another attempt is posted. The flag keeps several tasks added
    // in one frame from starting a chain of attempts each.
    if (waitingRequests.sendWhile([] { return true; }) && !sendingPosted) {
        sendingPosted = true;
        Engine::current().post([] {
            Singleton& game = getInstance();
            // Cleared before the attempt, which otherwise could not post its successor and would
            // leave the tasks waiting until another was added.
            game.sendingPosted = false;
            game.sendWaitingRequests();
        });
    }
}

std::string Singleton::getApplicationVersion() const {
    return host->getApplicationVersion();
}

void Singleton::sendLog(const std::string& line) {
    logDebug("drubo7: call Java_sendLog(String)");
    host->sendLog(line);
}

void Singleton::logEvent(const std::string& name) {
    host->logEvent(name);
}

void Singleton::logStartAction(const std::string& name) {
    host->logStartAction(name);
}

void Singleton::logEndAction(const std::string& name) {
    host->logEndAction(name);
}

void Singleton::rateApplication() {
    logDebug("drubo7: call Java_rateApplication()");
    host->rateApplication();
}

void Singleton::hideAdMob(bool hide) {
    if (std::exchange(adHidden, hide) != hide) {
        logDebug("drubo7: call Java_hideAdMob()");
        host->hideAdMob();
    }
}

void Singleton::appWillEnterBackground() {
    // With another screen, or none, the cast gives null and savedTime stays as it was.
    if (dynamic_cast<GameScreen*>(stage().getRunningScene())) {
        savedTime = services().clock();
    }
}

void Singleton::appWillEnterForeground() {
    SceneManager& scenes = SceneManager::getInstance();
    // Taken and cleared in one step, so one absence is charged once. Left at 1000 and back at
    // 1030, the countdown gets min(-30, 0) = -30 seconds; with the clock set back to 990 it gets
    // min(10, 0) = 0.
    if (const std::optional<std::time_t> left = std::exchange(savedTime, std::nullopt)) {
        if (timer) {
            // A clock that was set back must not give time.
            timer->addTime(static_cast<float>(std::min<std::time_t>(*left - services().clock(), 0)));
        } else if (!scenes.hasShownHome()) {
            scenes.replaceToHome();
        }
    }
    // The flag is touched only when offline, so a return with a connection leaves it as it is.
    if (!isOnline() && std::exchange(relaunch, true)) {
        scenes.showAWSError();
    }
}

void Singleton::closeApplication() {
    Engine::current().end();
}
