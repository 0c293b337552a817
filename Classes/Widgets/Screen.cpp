/*
 * Keeps one error popup at a time in `errorPopup`, with a flag that tells a notice from a server
 * error, since only the latter goes away when the server answers. `missedServer` outlives the
 * popup and leads to one refill() on recovery. Requests go through a queue that is tried at once
 * and then on a schedule, until sendWhile() returns false.
 */
#include "Widgets/Screen.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Widgets/ButtonSpriteWithLabel.h"
#include "Widgets/PopupWindow.h"
#include "scene/Stage.h"
#include "services/Log.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr int errorPopupZ = 200;
constexpr auto errorPanel = "panel_GuessedWords.png";
constexpr auto sendingSchedule = "sending";

} // namespace

void Screen::showAWSError(const std::string& message, bool withButtons) {
    // Set even when a popup is already open, so that recovery still refills a screen whose latest
    // error was not shown.
    missedServer = true;
    if (errorPopup) {
        return;
    }
    PopupWindow* popup = openErrorPopup(message, [this] { closeAWSErrorPanel(); });
    errorPopupIsNotice = false;
    if (withButtons) {
        addYesNoButtons(
            *popup, popup->getPopupRect(), 0.15f, [] { Singleton::getInstance().closeApplication(); },
            [this] { closeAWSErrorPanel(); });
    }
}

void Screen::showNotice(const std::string& message, std::function<void()> onClosed) {
    // The old popup goes without its call-back: neither `afterError` nor an earlier notice's
    // `onClosed` follows.
    errorPopup.remove();
    openErrorPopup(message, [this, onClosed = std::move(onClosed)] {
        errorPopup.remove();
        if (onClosed) {
            onClosed();
        }
    });
    errorPopupIsNotice = true;
}

void Screen::onDictionaryNotSaved() {
    // A loop that downloads four lists would otherwise tell it four times.
    if (!errorPopup) {
        showNotice(text("smDictionaryNotSaved"));
    }
}

PopupWindow* Screen::openErrorPopup(const std::string& message, std::function<void()> onClose) {
    auto* popup = addAt<PopupWindow>(errorPopupZ, errorPanel, std::move(onClose));
    Label* label = addLabel(*popup, message, {Font::BlackItalic, 60, palette::cream}, popup->at(0.5f, 0.5f));
    // A message of many lines leaves room for the buttons below it.
    label->setMaxWidth(0.9f * popup->getPopupRect().width);
    // Measured after the width limit, which can wrap the text and make it higher. In a picture 500
    // high the text may take 300, so a label 400 high is scaled to 0.75 and a short one keeps its
    // size.
    label->setScale(std::min(1.0f, 0.6f * popup->getPopupRect().height / label->getSize().height));
    errorPopup = popup;
    return popup;
}

Rect Screen::getErrorPopupRect() {
    const Size size = SpriteFrameCache::getInstance().get(errorPanel).size;
    const Vec2 centre = window(0.5f, 0.5f);
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

void Screen::dismissAWSError() {
    if (!errorPopupIsNotice) {
        errorPopup.remove();
    }
}

void Screen::onServerAnswersAgain() {
    dismissAWSError();
    // The flag is cleared before refill() runs, so an error during the refill sets it again and
    // the next recovery asks once more.
    if (std::exchange(missedServer, false)) {
        refill();
    }
}

void Screen::closeAWSErrorPanel() {
    errorPopup.remove();
    switch (afterError) {
    case AfterError::Stay: break;
    case AfterError::HomeIfOffline:
        if (!Singleton::getInstance().isOnline()) {
            SceneManager::getInstance().replaceToHome();
        }
        break;
    case AfterError::HomeOrQuit:
        // With neither a dictionary nor a connection, no branch runs and the screen stays.
        if (Singleton::getInstance().hasDictionaryToPlayWith()) {
            logDebug("drubo7::Dictionary is loaded");
            SceneManager::getInstance().replaceToHome();
        } else if (backend::BackEnd::getInstance().isConnected()) {
            // Without a connection the player has just declined to quit, and the splash tells what is needed.
            logDebug("drub7::Dictionary is not loaded");
            Singleton::getInstance().closeApplication();
        }
        break;
    }
}

bool Screen::requireOnline() {
    const bool online = Singleton::getInstance().isOnline();
    if (!online) {
        SceneManager::getInstance().showAWSError();
    }
    return online;
}

void Screen::whenServerIsFree(std::function<void()> send) {
    waitingRequests.add(std::move(send));
    // Scheduled before the first try, so that a try that finishes the queue can also cancel the
    // schedule. Going through the queue even when the server is free keeps a new request behind
    // earlier ones.
    schedule(sendingSchedule, [this](float) { sendWaitingRequests(); });
    sendWaitingRequests();
}

void Screen::sendWaitingRequests() {
    if (!waitingRequests.sendWhile([this] { return stage().getSettledScene() == this; })) {
        unschedule(sendingSchedule);
    }
}

void Screen::decodeAhead(const std::vector<std::string>& pictures) {
    // Frames that wait for pictures anyway would gain nothing.
    if (engine::TextureCache::getInstance().doFramesWaitForPictures()) {
        return;
    }
    for (const std::string& picture : pictures) {
        decoded.emplace_back(engine::SpriteFrameCache::getInstance().get(picture)).prefetch(1);
    }
}
