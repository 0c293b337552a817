/*
 * Carries a turn from the player's tap to the play screen through a chain of server answers, with
 * `start` tracking whether one is under way. goToGameScreen takes the price, then either requests
 * the dictionary or goes straight to loadAndRequestStart, which onLoadDictionary also reaches
 * after a download. onStartMultiplayerGame settles the payment and fills the match state before
 * the scene changes. Both of these handlers drop an answer that comes when no start is on its way.
 */
#include "Match/TurnScreen.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Widgets/ButtonSpriteWithLabel.h"
#include "services/Log.h"

using namespace engine;
using backend::BackEnd;

// The label starts empty, and its text doubles as state: refund takes any text in it as the sign
// of a download under way.
TurnScreen::TurnScreen(std::string language, int letters, Wording wording, float statusY)
    : Screen(AfterError::HomeIfOffline), language(std::move(language)), letters(letters),
      wording(std::move(wording)),
      statusLabel(addLabel(*this, "", {Font::Regular, 35, palette::cherry}, {window(0.5f, statusY), 2})) {
    addBackground(*this);
}

MatchStage TurnScreen::currentStage() {
    return Singleton::getInstance().match.stage();
}

bool TurnScreen::canAfford(int price) {
    // Owning exactly the price is enough: 10 stones pay for a price of 10.
    return Singleton::getInstance().wallet.balances().stones >= price;
}

void TurnScreen::initInfoBar() {
    addAt<InfoBar>(2);
}

PopupWindow* TurnScreen::addPanel(const std::string& message, Font font, std::function<void()> onClose) {
    auto* panel = addAt<PopupWindow>(popupZ, "ch_win.png", std::move(onClose));
    panel->addCloseButton();
    addLabel(*panel, message, {font, 55, palette::cream}, panel->at(0.5f, 0.55f));
    return panel;
}

void TurnScreen::showReplayConfirmationPanel(int cost) {
    PopupWindow* panel =
        addPanel(textAround(wording.replayKey, cost), Font::Italic, [this] { replayPopup.remove(); });
    addNode<ButtonSpriteWithLabel>(*panel, panel->at(0.5f, 0.15f), "btn_Play1.png", [this, cost] {
        goToGameScreen(cost);
    })->setButtonLabel(wording.play, {Font::BlackItalic, wording.playSize, palette::cream});
    replayPopup = panel;
}

void TurnScreen::goToGameScreen(int price) {
    start.begin([this, price] {
        // Taken before any request goes out. It stays open until settlePayment is called, with
        // true for an accepted start or with false in refund.
        Singleton::getInstance().wallet.payAhead(this, price);
        onCharged();

        BackEnd& backEnd = BackEnd::getInstance();
        // Language and letters go first, because the calls below take no arguments that would say
        // which dictionary is meant.
        backEnd.setLanguage(language);
        backEnd.setLetters(letters);
        if (backEnd.isDictionaryLoaded()) {
            return loadAndRequestStart();
        }
        statusLabel->setText(fmt::format("Downloading a vocabulary on {} letters...", letters));
        return backEnd.getDictionary();
    });
}

bool TurnScreen::loadAndRequestStart() {
    // Ends the downloading state, so that a failure from here on is not reported as a failed
    // download. It also clears the message of an earlier rejection.
    statusLabel->setText("");
    // Afresh even when it is the held one: marks left by a game that was never uploaded would give the two
    // players different words.
    return BackEnd::getInstance().loadDictionaryFromDevice() && requestStart();
}

void TurnScreen::onDictionaryNotSaved() {
    // The play screen would cover the notice before it could be read, so the turn waits for it.
    startAfterNotice = true;
    showNotice(text("smDictionaryNotSaved"), [this] {
        startAfterNotice = false;
        // The start may have failed while the notice was open; closing it must not revive a start
        // whose price has been returned.
        if (start.isOnItsWay()) {
            start.goOn(loadAndRequestStart());
        }
    });
}

void TurnScreen::onLoadDictionary(bool ok) {
    if (!start.isOnItsWay()) {
        return;
    }
    if (!ok) {
        start.fail();
    } else if (!startAfterNotice) {
        start.goOn(loadAndRequestStart());
    }
}

void TurnScreen::onStartMultiplayerGame(const backend::TurnResult& turn) {
    if (!start.isOnItsWay()) {
        return;
    }
    if (turn.rejected) {
        logDebug("OPERATION START MULTIPLAYER WAS REJECTED");
        start.fail();
        // refund writes to this label as well, so the message comes after fail().
        statusLabel->setText(text("mssRejected"));
        // The reason may be that the player owns less than the game knows.
        askForBalances(*this);
        return;
    }
    start.end();
    Singleton::getInstance().wallet.settlePayment(true);
    MatchState& match = Singleton::getInstance().match;
    match.multiplayer = true;
    match.challengeState = turn.stage;
    match.seed = turn.seed;
    // Read after challengeState is replaced, so that the round belongs to the turn just accepted.
    match.round = currentStage().round();
    SceneManager::getInstance().replaceToGame(MoveDirection::Right, language, letters);
}

void TurnScreen::onRequestFailed(backend::requests_enum) {
    start.fail();
}

void TurnScreen::refund() {
    Singleton::getInstance().wallet.settlePayment(false);
    // The panel would hide the news.
    replayPopup.remove();
    // Must be read before the label changes. If it still says "Downloading a vocabulary on 5
    // letters...", the failure text replaces it; if loadAndRequestStart has emptied it, it stays
    // empty.
    const bool wasDownloading = !statusLabel->getText().empty();
    statusLabel->setText(wasDownloading ? wording.downloadFailed : "");
}
