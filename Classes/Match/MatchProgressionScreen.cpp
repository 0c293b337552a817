/*
 * Shows where a match stands between rounds, or how it has ended, with the current stage choosing
 * nearly everything on the screen. The constructor builds the frame, the bottom buttons and, for a
 * match still open, the summary; onEntered adds the result of a decided one. Word length,
 * language, bet and round results come from the standing passed in, while the opponent, round,
 * room and stage are read from the match in Singleton. Starting a turn goes through TurnScreen,
 * which gets the actual request from requestStart.
 */
#include "Match/MatchProgressionScreen.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Match/Avatar.h"
#include "Match/MatchSummary.h"
#include "Match/NewChallenge.h"
#include "Widgets/ButtonSpriteWithLabel.h"
#include "Widgets/SharingPanel.h"
#include "Widgets/TitleBar.h"
#include "Wire/Stakes.h"
#include "services/Log.h"

#include <algorithm>

using namespace engine;

namespace {

void pressedQuit() {
    // Emptied before the lobby opens, so that the lobby does not find the match that was just
    // left.
    Singleton::getInstance().match = {};
    SceneManager::getInstance().replaceToMultiplayer(MoveDirection::Left);
}

} // namespace

std::unique_ptr<MatchProgressionScreen> MatchProgressionScreen::createScene(const MatchStanding& standing) {
    return std::make_unique<MatchProgressionScreen>(standing);
}

MatchProgressionScreen::MatchProgressionScreen(const MatchStanding& standing)
    : TurnScreen(standing.language, standing.letters,
                 {"mpsReplayText", text("mpsPlayBtn"), 50, text("mpsNoInternet")}, 0.27f),
      bet(standing.bet), roundResults(standing.rounds) {
    initButtonsAndLabels();
}

void MatchProgressionScreen::onEntered() {
    // The constructor leaves the middle of the screen bare for a decided match, and this fills it.
    // The balances are asked for because the end of the match may have changed them.
    if (currentStage().isDecided()) {
        askForBalances(*this);
        initWinLoseLayer();
    }
}

void MatchProgressionScreen::refill() {
    // What the match has paid.
    if (currentStage().isDecided()) {
        askForBalances(*this);
    }
}

void MatchProgressionScreen::initButtonsAndLabels() {
    addTitleBar(*this, text("mpsTitle"));
    if (!currentStage().isDecided()) {
        initInfoBar();
        initOppLabel();
        // In round 2 the heading is followed by "2/3".
        const std::string round =
            fmt::format("{}{}/3", text("mpsRound"), Singleton::getInstance().match.round);
        addMatchSummary(*this, {text("mpsLetters"), text("mpsBet"), text("mpsLanguage"), round}, letters,
                        language, roundResults);
    }
    addBand(*this, 0, 0.25f, palette::cherry);
    initBottomButtons();
}

void MatchProgressionScreen::initOppLabel() {
    const std::string& opponent = Singleton::getInstance().match.opponent;
    std::string line;
    switch (currentStage().nextMover()) {
    case MatchStage::Mover::Opponent: line = textAround("mpsOppText1", opponent); break;
    case MatchStage::Mover::Player: line = opponent + text("mpsOppText2"); break;
    case MatchStage::Mover::Nobody: break;
    }
    // When nobody is to start a turn the line is empty and the avatar stands alone.
    add<OpponentLine>(line, 60, findFriendAvatar(opponent));
}

void MatchProgressionScreen::initBottomButtons() {
    const MatchStage current = currentStage();
    logDebug("stage = {}, isSender = {:d}", current.number, current.isSender);
    const Vec2 left = window(0.4f, 0.18f);
    const Vec2 right = window(0.6f, 0.18f);
    // Quit starts on the right because the replay and share buttons take the left. The next-round
    // button takes the right, so quit moves left, and with no other button it goes to the middle.
    // A sender gets replay and quit at stage 2, quit and next round at stage 10, and quit alone at
    // stage 4. No stage makes two of the offers, so the order of the tests does not matter.
    Vec2 quitAt = right;
    if (current.offersReplay()) {
        addButton(*this, "btn_return.png", left, [this] { pressedReplayRound(); });
    } else if (current.offersSharing()) {
        addButton(*this, "btn_share.png", left, [this] { shareResult(); });
    } else if (current.offersNextRound()) {
        addButton(*this, "btn_goNext.png", right, [this] { pressedPlayNextRound(); });
        quitAt = left;
    } else {
        quitAt = window(0.5f, 0.18f);
    }
    addButton(*this, "btn_quit.png", quitAt, pressedQuit);
}

void MatchProgressionScreen::initWinLoseLayer() {
    const bool won = currentStage().isWon();
    const auto addLine = [this](const std::string& content, float size, float y,
                                Color color = palette::cherry) {
        addLabel(*this, content, {Font::BlackItalic, size, color}, window(0.5f, y))
            ->setMaxWidth(0.92f * windowWidth());
    };

    Sprite* thumb = addPicture(*this, "downVote_gray.png", window(0.5f, 0.55f));
    thumb->setScale(0.2f);
    // One picture serves both endings and is turned over for the winner.
    thumb->setFlippedY(won);
    addLine(text(won ? "mpsWinnerTitle" : "mpsLooserTitle"), 100, 0.82f);
    addPicture(*this, "cherry_pixel.png", window(0.5f, 0.77f), {0.7f * windowWidth(), 4});
    addLine(text(won ? "mpsWinnerResult" : "mpsLooserResult"), 60, 0.74f);
    // The number ends at 0.55 and the stones start at 0.6, so a longer bet grows to the left and
    // the gap between them stays.
    addLabel(*this, std::to_string(bet), {Font::BlackItalic, 200, palette::cherry},
             {window(0.55f, 0.58f), anchor::bottomRight})
        ->setMaxWidth(0.5f * windowWidth());
    addPicture(*this, "stones.png", {window(0.6f, 0.61f), anchor::bottomLeft})->setScale(1.5f);
    addLine(text(won ? "mpsWinnerOpp" : "mpsLooserOpp"), 60, 0.55f);
    addLine(Singleton::getInstance().match.opponent, 60, 0.5f, palette::aqua);

    auto* button =
        addNode<ButtonSpriteWithLabel>(*this, window(0.5f, 0.42f), "shortLabel.png", challengeAgain);
    button->setScale(2.5f);
    button->setButtonLabel(text("mpsChallengeBtn"), {Font::BlackItalic, 25, palette::cream});
}

void MatchProgressionScreen::pressedReplayRound() {
    // The cost depends on the word length alone. While a start is pending the test stops there, so
    // canAfford is not called and no second confirmation opens.
    if (const int cost = backend::replayCostFor(letters); !start.isPending() && canAfford(cost)) {
        showReplayConfirmationPanel(cost);
    }
}

void MatchProgressionScreen::shareResult() {
    playClick();
    const MatchStage current = currentStage();
    const bool isAhead =
        std::ranges::count(roundResults, roundWon) > std::ranges::count(roundResults, roundLost);
    // Once the match is decided the stage tells who won. Before that the rounds are counted:
    // results 1, 1 and 2 make two won against one lost, so the player is ahead.
    const bool won = current.isDecided() ? current.isWon() : isAhead;
    const SharingPanel::Wording fixedWording{
        "Share", "Log in or sign up", "We will never publish anything without\nyour permission, Promise.",
        50};
    addAt<SharingPanel>(popupZ, fixedWording,
                        fmt::format("I {} {} playing Drubo7! Anyone wants to challenge me?",
                                    won ? "beat" : "lost to", Singleton::getInstance().match.opponent));
}

bool MatchProgressionScreen::requestStart() {
    const MatchState& match = Singleton::getInstance().match;
    // Only a proposal, made from the shared match as it is when the request goes out. A sender at
    // stage 2 proposes 3 and a receiver at 5 proposes 6; a stage with no step of its own is sent
    // unchanged.
    return backend::BackEnd::getInstance().startMultiplayerGame(
        match.roomId, match.stage().getNewStage(MatchStage::StartedFrom::BetweenRounds));
}
