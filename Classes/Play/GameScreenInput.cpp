// The player's moves on the play screen: touches on the letters, the aids, reset and quit.

#include "Core/Singleton.h"
#include "Play/AidButton.h"
#include "Play/GameScreen.h"
#include "Play/LetterBoard.h"
#include "Play/QuitPopup.h"
#include "Play/Stopwatch.h"
#include "Play/SwipeTrail.h"
#include "services/Log.h"

#include <cmath>

using namespace engine;

namespace {

// How far a finger may stray, along either axis, before its tap is a swipe. Without that, a trembling tap
// where two letters overlap would place both.
constexpr float swipeThreshold = 15;

} // namespace

void GameScreen::initTouchListeners() {
    addTouchListener({.began = [this](Vec2 location) { onTouchesBegan(location); },
                      .moved = [this](Vec2 location) { onTouchesMoved(location); },
                      .ended = [this](Vec2) { onTouchesEnded(); }});
}

void GameScreen::onTouchesBegan(Vec2 location) {
    // A finger that lands in any other state sets no touch, so its moves stay ignored even if play
    // resumes before it lifts.
    if (state != State::Playing) {
        return;
    }
    touch = Touch{location};
    const std::vector<int> touched = board->lettersAt(location);
    // A letter that already stands in the row wins over free ones under the same finger, so the
    // tap takes it back and places nothing. The touch stays set: once resumePlay() has run, the
    // same finger may go on to swipe.
    for (const int letter : touched) {
        if (const auto slot = row.slotOf(letter)) {
            takeBackLetter(letter, *slot);
            return;
        }
    }
    // None of the touched letters is in the row here, so the one chosen is free. The row has as
    // many slots as letters, so a slot is free for it too.
    if (!touched.empty()) {
        logDebug("move letter from onTouchBegan");
        placeLetter(touched.back(), board->positionOf(touched.back()));
    }
}

void GameScreen::onTouchesMoved(Vec2 location) {
    if (!touch || state != State::Playing) {
        return;
    }
    particleHolder->setPosition(location);
    if (!touch->swiping) {
        const Vec2 travelled = location - touch->start;
        // The move that crosses the threshold only turns the tap into a swipe; letters are placed
        // from the next move on. Travel of (14, 14) is still a tap, since the larger axis counts
        // and not the distance, while (16, 0) is a swipe.
        touch->swiping = std::max(std::abs(travelled.x), std::abs(travelled.y)) > swipeThreshold;
    } else if (const std::vector<int> touched = board->lettersAt(location); !touched.empty()) {
        // Resting on a letter reports it again with every move, and LetterRow::place() refuses one
        // that is already in the row.
        placeLetter(touched.front(), location);
    }
}

void GameScreen::onTouchesEnded() {
    particleHolder->hideParticles();
    // Read before the reset below, which forgets it.
    const bool placedLetter = touch && touch->placedLetter;
    touch.reset();
    if (!placedLetter) {
        return;
    }
    // The state stays Playing, so further letters can be tapped during the hop, while
    // takesBarButtons() holds back the aids and reset. It is a count because hops overlap: after
    // two quick taps it is 2, and the buttons return only when both have settled.
    ++settlingTouches;
    // Whether the row is full is noted at release, so only the touch that filled it asks for the
    // check. If a letter has been taken back meanwhile, checkWinning() sees that the state or the
    // row has changed and does nothing.
    after(LetterBoard::hopSeconds, [this, filledRow = row.isFull()] {
        --settlingTouches;
        if (filledRow) {
            checkWinning();
        }
    });
}

// Needs a current touch, which both callers make sure of. The trail and the hop start only if the
// row took the letter.
void GameScreen::placeLetter(int letter, Vec2 trailOrigin) {
    if (const auto slot = row.place(letter)) {
        touch->placedLetter = true;
        particleHolder->initParticles(trailOrigin);
        board->moveLetter(letter, *slot);
    }
}

void GameScreen::takeBackLetter(int letter, int slot) {
    // Blocks input until the hop is over. The clock runs on, unlike in a reset, and the slot stays
    // a gap that the next letter may fill.
    state = State::Moving;
    logDebug("letter {} must be remove from #{} place", row.getLetters()[letter], slot);
    Singleton::getInstance().playSound(SoundTypes::TakeBack);
    scoring.countWrongMove();
    row.takeBack(letter);
    board->removeLetter(letter);
    after(LetterBoard::hopSeconds, [this] { resumePlay(); });
}

// Returns whether the aid is to be used. A stock that is empty, or now becomes so, draws the eye to its
// badge.
bool GameScreen::spendAid(int backend::Balances::*aid, SoundTypes sound, AidButton& button) {
    if (!takesBarButtons()) {
        return false;
    }
    Singleton& game = Singleton::getInstance();
    // The stock before use decides everything below. With 3, the badge shows 2 and the aid is
    // used; with 1, the aid is used and the badge also pulses at 0; with 0, there is only the
    // click and the pulse, and the caller must do nothing.
    const int stock = game.wallet.balances().*aid;
    if (stock > 0) {
        game.playSound(sound);
        // A change, not a new balance: one less of the chosen aid.
        backend::Balances used;
        used.*aid = -1;
        game.wallet.changeGame(used);
        button.setCount(stock - 1);
        scoring.countAid();
    }
    if (stock <= 1) {
        playClick();
        button.pulseTo(0);
    }
    return stock > 0;
}

void GameScreen::btnSkipPressed() {
    if (!spendAid(&backend::Balances::skips, SoundTypes::Skip, *skipItem)) {
        return;
    }
    // Leaves Playing before anything is scheduled, so no input comes through until the next word
    // has been laid out and resumePlay() restarts the clock.
    state = State::ChangingWord;
    stopwatch->stopTimer();
    dictionary->addSkip();
    dictionary->addLosing();
    startNewWord();
}

void GameScreen::btnHintPressed() {
    if (!spendAid(&backend::Balances::hints, SoundTypes::Hint, *hintItem)) {
        return;
    }
    state = State::Moving;
    dictionary->addHint();
    const int formerTarget = row.getTarget();
    // The row has already changed when this returns; the board only follows. No move means that
    // the target is already spelled out.
    const auto move = row.hint();
    if (move) {
        // The evicted letter sets off first, and the hinted one waits for a hop so that the two do
        // not cross in the slot.
        if (move->evicted) {
            board->removeLetter(*move->evicted);
        }
        board->moveLetter(move->letter, move->slot, move->evicted ? LetterBoard::hopSeconds : 0);
    }
    const bool switched = row.getTarget() != formerTarget;
    if (switched || (move && move->evicted)) {
        logDebug("some wrong letter on placeholder");
    }
    if (switched) {
        logDebug("isWordExist! New word = {}", anagrams[row.getTarget()].text);
    }
    // The hint may have filled the last slot, and resumePlay() checks for that.
    after(0.36f, [this] { resumePlay(); });
}

void GameScreen::btnSolvePressed() {
    if (!spendAid(&backend::Balances::solves, SoundTypes::Solve, *solveItem)) {
        return;
    }
    state = State::Moving;
    stopwatch->stopTimer();
    dictionary->addSolve();
    // Letter i belongs in slot i, hence the same index twice in moveLetter(). The full row then
    // goes through resumePlay() and checkWinning() like one that the player filled, so a solved
    // word is scored too.
    row.solve();
    for (int letter = 0; letter < row.getSize(); ++letter) {
        board->moveLetter(letter, letter, LetterBoard::letterStep * letter);
    }
    after(LetterBoard::letterStep * row.getSize(), [this] { resumePlay(); });
}

void GameScreen::btnResetPressed() {
    if (!takesBarButtons()) {
        return;
    }
    playClick();
    state = State::Moving;
    stopwatch->stopTimer();
    scoring.countWrongMove();
    float wait = 0;
    // One letter after the other, each waiting for the hop before it: three letters start after 0,
    // 1 and 2 hops, and play resumes after 3. The row must be read before clear() empties it.
    for (const int letter : row.placedFromRight()) {
        board->removeLetter(letter, wait);
        wait += LetterBoard::hopSeconds;
    }
    row.clear();
    after(wait, [this] { resumePlay(); });
}

void GameScreen::btnQuitPressed() {
    // Unlike the other buttons, this one works while letters are settling. A check that comes due
    // under the popup is dropped by checkWinning() and made up for by resumePlay() when the popup
    // closes.
    if (state != State::Playing) {
        return;
    }
    playClick();
    state = State::QuitPopup;
    // Only the first time, or the popup would buy time to think.
    if (!clockPausedOnce) {
        clockPausedOnce = true;
        stopwatch->stopTimer();
    }
    quitPopup = addAt<QuitPopup>(
        9, [this] { gameOver(); }, [this] { closePausePopup(); });
}

void GameScreen::closePausePopup() {
    // The game may have ended while the popup was up, and then play must not resume.
    if (state == State::QuitPopup) {
        quitPopup.remove();
        resumePlay();
    }
}
