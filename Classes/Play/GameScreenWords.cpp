// The play screen from one word to the next: choosing, checking and scoring.

#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Play/AidButton.h"
#include "Play/GameScreen.h"
#include "Play/LetterBoard.h"
#include "Play/MascotFlight.h"
#include "Play/Stopwatch.h"
#include "Wire/PlayTimes.h"
#include "services/Log.h"
#include "services/Services.h"

using namespace engine;
namespace playTimes = backend::playTimes;
using backend::Reward;

namespace {

// Keeps the order, because LetterRow answers with indices that are used on anagrams.
std::vector<std::string> textsOf(const std::vector<backend::Word>& words) {
    std::vector<std::string> texts;
    for (const backend::Word& word : words) {
        texts.push_back(word.text);
    }
    return texts;
}

} // namespace

void GameScreen::initWord() {
    if (Singleton::getInstance().match.multiplayer) {
        dictionary->nextWordBySeed();
    } else {
        dictionary->nextWordRandom();
    }
    if (dictionary->getAnagrams().empty()) {
        // Games that were never uploaded have used up every word that a seed can choose.
        dictionary->nextWordRandom();
    }
    anagrams = dictionary->getAnagrams();
    dictionary->setPlayed();
    // Both bounds can be drawn, so three anagrams give 0, 1 or 2. The group must not be empty.
    const int target = services().random.between(0, static_cast<int>(anagrams.size()) - 1);
    row = LetterRow(textsOf(anagrams), target);
    logDebug("word: {}", anagrams[target].text);
}

void GameScreen::initLetters() {
    board->layOut(row.getLetters());
    // The last letter starts to pop in one step before the first part of this wait ends: with five
    // letters, after 4 of 5 steps. The clock starts only after the whole wait.
    after(LetterBoard::letterStep * row.getSize() + playTimes::afterPopIn, [this] { resumePlay(); });
}

// The common way back from a move, a new word or the popup. The state must be set before the
// check, which acts only in Playing. The check is needed because a hint or a solve can fill the
// row without a touch.
void GameScreen::resumePlay() {
    state = State::Playing;
    stopwatch->startTimer();
    checkWinning();
}

void GameScreen::checkWinning() {
    if (state != State::Playing || !row.isFull()) {
        return;
    }
    state = State::ChangingWord;
    // Any word of the group counts, not only the target.
    if (const auto found = row.findWord()) {
        acceptWord(anagrams[*found]);
    } else {
        repeatWord();
    }
}

void GameScreen::acceptWord(const backend::Word& word) {
    // The word found may be another than the target, so it is selected before the guess is
    // recorded.
    dictionary->selectWordById(word.wordId);
    dictionary->addGuessed();
    // A skip leaves lastGuessTime alone, so the time spent on skipped words counts towards the
    // next one found. Found at 40 after a word at 28, a word took 12 seconds.
    const float seconds = stopwatch->getGameDuration() - lastGuessTime;
    lastGuessTime = stopwatch->getGameDuration();
    summary.guessedWords.push_back({word, seconds});
    Singleton::getInstance().wordTimes.addGuessedWordsTime(seconds);
    setScore();
    // The clock runs on for a moment before it stops. The chain is an action of the screen itself,
    // so stopAllActions() in gameOver() ends it and no new word follows.
    runAction(sequence(delay(playTimes::foundWordClockRuns), call([this] { stopwatch->stopTimer(); }),
                       delay(playTimes::foundWordStays), call([this] { board->takeAwayWord(); }),
                       delay(playTimes::foundWordFlies), call([this] { startNewWord(); })));
}

void GameScreen::setScore() {
    Singleton& game = Singleton::getInstance();
    const Reward reward = scoring.countWord();
    stopwatch->addTime(reward.seconds);
    switch (reward.kind) {
    case Reward::Kind::Word: game.playSound(SoundTypes::Ding); break;
    case Reward::Kind::Streak: game.playSound(SoundTypes::Wow); break;
    case Reward::Kind::PerfectStreak:
        game.playSound(SoundTypes::Jingle);
        mascot->showDrubbie();
        break;
    }
    if (reward.kind != Reward::Kind::Word) {
        congratLabel->runAction(sequence(fadeIn(1), fadeOut(1)));
    }
    // Skips won are added to the game's changes first, so that the badge pulses to the new
    // balance.
    if (reward.skips > 0) {
        game.wallet.changeGame({.skips = reward.skips});
        skipItem->pulseTo(game.wallet.balances().skips);
    }
    scoreLabel->setText(text("gsScore") + std::to_string(scoring.getScore()));
    scoreLabel->runAction(sequence(scaleTo(0.15f, 1.4f), scaleTo(0.1f, 1)));
}

// The caller must have left Playing: until the letters have shrunk, row and anagrams still hold
// the old word.
void GameScreen::startNewWord() {
    board->shrinkAll();
    after(playTimes::lettersShrink, [this] {
        initWord();
        initLetters();
    });
}

void GameScreen::repeatWord() {
    scoring.countWrongMove();
    stopwatch->stopTimer();
    dictionary->addLosing();
    float wait = 0;
    for (const int letter : row.placedFromRight()) {
        board->popOut(letter, wait);
        wait += LetterBoard::letterStep;
    }
    // Four letters start to pop out after 0 to 3 steps, and the new row comes after 5. It keeps
    // the group and the current target, which a hint may have changed, but has empty slots, and
    // the letters get new random spots.
    after(wait + LetterBoard::letterStep, [this] {
        row = LetterRow(textsOf(anagrams), row.getTarget());
        initLetters();
    });
}
