/*
 * Lays out the result of a finished game and handles the ways out of it. The lost word, score and
 * used aids are drawn alike for both modes, then one of two footers follows: a single game gets
 * sharing, stones and two exits, a match gets one continue button. The note on an unpaid game is a
 * single label, reworded as news of the upload comes in. `round`, filled when the server answers
 * the upload, decides where the continue button leads.
 */
#include "Play/GameOverScreen.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Widgets/ButtonSpriteWithLabel.h"
#include "Widgets/SharingPanel.h"
#include "Widgets/TextWrapping.h"
#include "Widgets/WordListPanel.h"
#include "Wire/Scoring.h"
#include "Wire/Stakes.h"

using namespace engine;

namespace {

// Begun in the constructor and ended in startNewGame, goHome and btnContinuePressed. A further way
// out has to end it too.
constexpr auto timedAction = "Time in the GameOverScreen";
constexpr float smallButtonScale = 0.6f;
constexpr auto keptSchedule = "kept";

constexpr Lettering italic(float size) {
    return {Font::Italic, size, palette::cream};
}

} // namespace

std::unique_ptr<GameOverScreen> GameOverScreen::createScene(GameSummary summary) {
    return std::make_unique<GameOverScreen>(std::move(summary));
}

GameOverScreen::GameOverScreen(GameSummary summary) : summary(std::move(summary)) {
    decodeAhead({"ch_win.png"});
    addBackdrop(*this);
    initButtonsAndLabels();
    Singleton::getInstance().logEvent("Enter the GameOverScreen");
    Singleton::getInstance().logStartAction(timedAction);
}

void GameOverScreen::addBackdrop(Node& parent) {
    addBackground(parent, "background_cherry.png");
    addPicture(parent, "downvoteHand.png", window(0.5f, 0.5f));
}

void GameOverScreen::initButtonsAndLabels() {
    const bool inMatch = Singleton::getInstance().match.multiplayer;
    initLostWord();
    Sprite* divider = addPicture(*this, "divider.png", window(0.5f, 0.725f));
    divider->stretchTo({0.7f * windowWidth(), divider->getSize().height});
    addLabel(*this, text("gosScoreTitle"), italic(80), window(0.5f, 0.69f));
    addLabel(*this, std::to_string(summary.score), {Font::BlackItalic, 250, palette::cream},
             window(0.5f, 0.6f));
    addLabel(*this, textAround("gosWordsAmount", static_cast<int>(summary.guessedWords.size())), italic(50),
             window(0.5f, 0.52f));
    // Centred in a match; in a single game it moves left to 0.4 to make room for the share button
    // at 0.6.
    addButton(*this, "btn_dictionary.png", window(inMatch ? 0.5f : 0.4f, 0.44f), [this] {
        showGuessedWords();
    })->setScale(smallButtonScale);
    addBand(*this, 0.28f, 0.38f, palette::purple);
    // In a single game the left half of the band holds the stones earned, so this text moves to
    // the middle of the right half.
    addLabel(*this, std::to_string(summary.aidsInGame) + text("gosUsedBonuses"), italic(60),
             window(inMatch ? 0.5f : 0.75f, 0.33f));
    if (inMatch) {
        initMatchFooter();
    } else {
        initSingleGameFooter();
    }
}

void GameOverScreen::initLostWord() {
    addLabel(*this, text("gosLastWord"), italic(65), window(0.5f, 0.9f));
    Label* word =
        addLabel(*this, summary.lostWord.text, {Font::BlackItalic, 150, palette::cream}, window(0.5f, 0.83f));
    // Placed at the origin for now: its final position depends on the word's width, whose limit in
    // turn depends on the width of the scaled button.
    Button* lookUp = addButton(*this, "btn_find.png", Vec2{}, [this] { btnLoosedWordDefinitionPressed(); });
    lookUp->setScale(smallButtonScale);
    const float buttonWidth = lookUp->getBoundingBox().width;
    // Leaves room for the button beside the centred word. In a window 1000 wide with a button 100
    // wide, the word gets at most 660 and ends at 830; the button is then centred at 930 and ends
    // at 980, still inside the window.
    word->setMaxWidth(windowWidth() - 3.4f * buttonWidth);
    lookUp->setPosition(word->getBoundingBox().at(1, 0.5f) + Vec2{buttonWidth, 0});
    addLabel(*this, textAround("gosAndMore", summary.otherAnagrams), italic(50), window(0.5f, 0.76f));
}

void GameOverScreen::initSingleGameFooter() {
    addButton(*this, "btn_share.png", window(0.6f, 0.44f), [this] {
        shareResult();
    })->setScale(smallButtonScale);
    addPicture(*this, "yellow_pixel.png", window(0.5f, 0.33f), {4, 0.07f * windowHeight()});
    addLabel(*this, std::to_string(backend::stonesFor(summary.score)), italic(60),
             {window(0.08f, 0.33f), anchor::left})
        ->setMaxWidth(0.075f * windowWidth());
    addPicture(*this, "stones.png", window(0.2f, 0.33f));
    addLabel(*this, text("gosGained"), italic(60), {window(0.45f, 0.33f), anchor::right});
    // The note promises stones that are still to come, so a game already paid goes without it.
    if (!summary.paid) {
        showUnpaidNote();
        // Whether the game could be kept on the device is known once its file is written, which may end after
        // the screen shows.
        schedule(keptSchedule, [this](float) {
            if (!backend::BackEnd::getInstance().isUploadBeingSaved(summary.uploadKey)) {
                unschedule(keptSchedule);
                // The note may have gone while the file was being written, removed by onSendGame
                // or onUploadRefused. Without this check showUnpaidNote would add a new one for a
                // game that is already settled.
                if (unpaidNote) {
                    showUnpaidNote();
                }
            }
        });
    }
    addButton(*this, "btn_return.png", window(0.35f, 0.18f), [this] { startNewGame(); });
    addButton(*this, "btn_quit.png", window(0.65f, 0.18f), [this] { goHome(); });
}

// Works out the wording anew at each call, so it can be called again whenever the state of the
// upload changes. A game that could not be kept outranks a postponed one. A match gets here
// through onUploadPostponed, which sets `postponed` first, so it shows either gosRoundLater or
// gosNotKept.
void GameOverScreen::showUnpaidNote() {
    const bool inMatch = Singleton::getInstance().match.multiplayer;
    const char* key = "gosPaidOnceOnline";
    if (backend::BackEnd::getInstance().isUploadUnsaved(summary.uploadKey)) {
        // A game that could not be written is lost at the quit, which the player should know of.
        key = "gosNotKept";
    } else if (summary.postponed) {
        key = inMatch ? "gosRoundLater" : "gosPaidLater";
    }
    // Rewording the label in place keeps a second note from being drawn over the first.
    if (Label* note = unpaidNote.get()) {
        note->setText(text(key));
        return;
    }
    // In a match, below the continue button, where the screen has room for it.
    Label* note = addLabel(*this, text(key), italic(40), window(0.5f, inMatch ? 0.07f : 0.255f));
    note->setMaxWidth(0.9f * windowWidth());
    unpaidNote = note;
}

void GameOverScreen::initMatchFooter() {
    // Read before the room's stage replaces the one that the turn was played at.
    if (Singleton::getInstance().match.stage().isReplayUnderWay()) {
        replayCost = backend::replayCostFor(backend::BackEnd::getInstance().getLetters());
    }
    auto* button = addNode<ButtonSpriteWithLabel>(*this, window(0.5f, 0.18f), "yellowBtn.png",
                                                  [this] { btnContinuePressed(); });
    button->setScale(2.5f);
    button->setButtonLabel(text("gosContinueBtn"), {Font::Regular, 28, palette::cherry});
    // Online, the button waits until endUpload enables it, so that the player does not leave
    // before the server has answered. Offline there is no answer to wait for.
    button->setEnabled(!Singleton::getInstance().isOnline());
    continueButton = button;
}

// Takes the same place as the unpaid note of a match, which onSendRound removes beforehand.
void GameOverScreen::showOvertakenReplay() {
    // Below the continue button, where the screen has room for it.
    addLabel(*this, wrapParagraphs(textAround("gosOvertakenReplay", replayCost), 55), italic(40),
             window(0.5f, 0.07f))
        ->setMaxWidth(0.9f * windowWidth());
}

void GameOverScreen::shareResult() {
    playClick();
    addAt<SharingPanel>(
        10, SharingPanel::Wording{text("gosShareSocial"), text("fsLogin"), text("gosPromise"), 40},
        textAround("gosSharingText", summary.lostWord.text) + std::to_string(summary.score) +
            text("gosSharingText_3"));
}

void GameOverScreen::showGuessedWords() {
    playClick();
    std::vector<WordListPanel::Row> rows;
    for (const auto& [word, seconds] : summary.guessedWords) {
        rows.push_back({word.wordId, word.text, static_cast<int>(seconds)});
    }
    // A press on a row needs both parts: the id is what the server is asked for, and the word
    // becomes the title of the definition.
    addAt<WordListPanel>(5, text("gosGuessedWords"), rows, [this](const WordListPanel::Row& row) {
        btnDictionaryPressed(row.wordId, row.word);
    });
}

void GameOverScreen::startNewGame() {
    Singleton& game = Singleton::getInstance();
    playClick();
    game.logEndAction(timedAction);
    game.hideAdMob(false);
    SceneManager::getInstance().replaceToGame(MoveDirection::Left, game.getLanguagesPrefix(),
                                              game.currentDictionary);
}

void GameOverScreen::goHome() {
    playClick();
    Singleton::getInstance().logEndAction(timedAction);
    SceneManager::getInstance().replaceToHome(MoveDirection::Left);
}

void GameOverScreen::btnContinuePressed() {
    Singleton& game = Singleton::getInstance();
    game.logEndAction(timedAction);
    // `round` is empty if the upload failed or was not answered while awaited, so it has to be
    // tested before it is read. The progression screen is built from the server's answer; without
    // an accepted one, or offline, the player goes home.
    if (!round || round->turn.rejected || !game.isOnline()) {
        SceneManager::getInstance().replaceToHome(MoveDirection::Left);
        return;
    }
    const backend::BackEnd& backEnd = backend::BackEnd::getInstance();
    SceneManager::getInstance().replaceToMatchProgression(
        MoveDirection::Right, {round->bet, backEnd.getLetters(), backEnd.getLanguage(), round->rounds});
}
