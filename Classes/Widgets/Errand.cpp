/*
 * Takes an errand from idle through waiting to on its way, and back to idle by end() or fail(). A
 * request that could not be sent shows the server error and then fails the errand.
 */
#include "Widgets/Errand.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/SceneManager.h"
#include "Widgets/Screen.h"

Errand::Errand(Screen& screen, std::function<void()> onFailed)
    : screen(screen), onFailed(std::move(onFailed)) {}

void Errand::begin(std::function<bool()> send) {
    if (isPending()) {
        return;
    }
    state = State::Waiting;
    screen.whenServerIsFree([this, send = std::move(send)] {
        state = State::OnItsWay;
        goOn(send());
    });
}

void Errand::goOn(bool sent) {
    if (!sent) {
        SceneManager::getInstance().showAWSError();
        fail();
    }
}

bool Errand::end() {
    if (!isOnItsWay()) {
        return false;
    }
    state = State::Idle;
    return true;
}

void Errand::fail() {
    // end() makes the errand idle first, so the call-back may begin a new one.
    if (end() && onFailed) {
        onFailed();
    }
}

void askForBalances(Screen& screen) {
    screen.whenServerIsFree([] { backend::BackEnd::getInstance().sendBonuses({}); });
}
