/*
 * Holds the player at the title until two independent things are done: the title animation and the
 * loading of the dictionaries. Each sets its flag and then calls goHomeScreen, so whichever comes
 * last makes the hand-over. An offer to merge accounts goes first and blocks the hand-over while
 * it is open. Either answer to it can start the dictionaries anew.
 */
#include "Home/SplashScreen.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Home/TitleAnimation.h"
#include "Widgets/ButtonSpriteWithLabel.h"
#include "Widgets/PopupWindow.h"

#include <utility>

using namespace engine;
using backend::BackEnd;

SplashScreen::SplashScreen(Screen& home, std::function<void()> handOver)
    : home(home), handOver(std::move(handOver)) {
    addBackground(*this);
    add<TitleAnimation>([this] {
        logoAnimationDone = true;
        goHomeScreen();
    });
    // Below the popup that may say that the server cannot be reached, where both can be read.
    constexpr float belowPopup = 40;
    noticeLabel = addLabel(*this, "", {Font::Regular, 35, palette::cherry},
                           {{0.5f * windowWidth(), Screen::getErrorPopupRect().y - belowPopup}, anchor::top});
    loader =
        add<DictionaryLoader>(home, [this](DictionaryLoader::Outcome outcome, const std::string& message) {
            onDictionariesEnded(outcome, message);
        });
}

void SplashScreen::getUpdateDictionaries() {
    // A restart after the merge question may find the flag still set from an earlier run, and the
    // hand-over would then not wait for the new one.
    dictionariesReady = false;
    showNotice("");
    loader->start();
}

void SplashScreen::onDictionariesEnded(DictionaryLoader::Outcome outcome, const std::string& message) {
    // Complete is the one outcome that moves on. The other two leave their notice standing and the
    // flag unset.
    switch (outcome) {
    case DictionaryLoader::Outcome::Offline:
        waitedForServer = true;
        showNotice(text("hsWaitingForServer"));
        break;
    case DictionaryLoader::Outcome::Failed: showNotice(message + "\nplease restart the game"); break;
    case DictionaryLoader::Outcome::Complete:
        dictionariesReady = true;
        // The missing lists have come from the server since, so a popup that says it cannot be reached is out
        // of date.
        if (std::exchange(waitedForServer, false)) {
            home.dismissAWSError();
        }
        if (!Singleton::getInstance().isRandomWordShowedToday()) {
            // The callback captures nothing, so it does not depend on this layer if it runs after
            // the hand-over.
            home.whenServerIsFree([] { BackEnd::getInstance().getRandomWord(); });
        }
        goHomeScreen();
        break;
    }
}

void SplashScreen::showNotice(const std::string& notice) {
    noticeLabel->setText(notice);
    noticeLabel->setVisible(!notice.empty());
}

void SplashScreen::goHomeScreen() {
    if (!logoAnimationDone || homeShown) {
        return;
    }
    Singleton& game = Singleton::getInstance();
    // Taking the flag down while reading it keeps a later call from opening the offer twice. The
    // dictionaries need not be ready for the offer.
    if (std::exchange(game.showMergeAccountsPopup, false)) {
        showMergeAccountsWindow(game.mergedAccountsNick);
    } else if (dictionariesReady && !mergePopup) {
        // Set before the call, so that goHomeScreen does nothing if it is entered again during or
        // after the hand-over.
        homeShown = true;
        handOver();
    }
}

void SplashScreen::showMergeAccountsWindow(const std::string& nick) {
    Singleton& game = Singleton::getInstance();
    // Shared by the No button and the closing of the popup, so leaving the question open-ended is
    // not possible: both count as a refusal.
    const auto decline = [this] { closeMergeAccountsPanel(); };
    auto* popup = add<PopupWindow>("panel_GuessedWords.png", decline);
    const std::string question = text("hsMergeAccounts_1") + game.getAnonymousPlayerName() +
                                 text("hsMergeAccounts_2") + text("hsGooglePlay") +
                                 text("hsMergeAccounts_3") + nick + text("hsMergeAccounts_4");
    addLabel(*popup, question, {Font::BlackItalic, 60, palette::cream}, popup->at(0.5f, 0.6f))
        ->setMaxWidth(0.9f * popup->getPopupRect().width);
    addYesNoButtons(
        *popup, popup->getPopupRect(), 0.15f, [this] { mergeAccounts(); }, decline);
    // goHomeScreen tests this handle, and as long as the popup stands it holds back the hand-over.
    mergePopup = popup;
    game.setMergeAccountsPopupShowed(true);
}

void SplashScreen::mergeAccounts() {
    mergePopup.remove();
    home.whenServerIsFree([this] {
        const Singleton& game = Singleton::getInstance();
        if (!BackEnd::getInstance().migrateUser(game.getAnonymousPlayerName(), game.getGameCenterPlayerId(),
                                                game.getDeviceToken())) {
            // Reached when migrateUser returns false; after true, nothing is restarted here.
            getUpdateDictionaries();
        }
    });
}

void SplashScreen::closeMergeAccountsPanel() {
    mergePopup.remove();
    home.whenServerIsFree([this] {
        const std::string guest = Singleton::getInstance().getAnonymousPlayerName();
        // Without a guest name deleteAnon is not called at all, and the dictionaries start
        // directly.
        if (guest.empty() || !BackEnd::getInstance().deleteAnon(guest)) {
            getUpdateDictionaries();
        }
    });
}
