/*
 * Plays by looking at the letters shown and touching them. Letters are the nodes whose parent is a
 * LetterBoard, and their height in the window tells the row from the circle. Solutions come from
 * comparing those letters with the current dictionary. spell and swipe turn a word into points
 * before the first touch, then wait out the last letter's hop.
 */
#include "support/PlayByTouch.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Play/GameOverScreen.h"
#include "Play/GameScreen.h"
#include "Play/LetterBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using backend::Word;

namespace support {
namespace {

// One frame more than a hop, so that the frame after the last letter's arrival has run too.
constexpr float settlingSeconds = LetterBoard::hopSeconds + Driver::frameSeconds;

// The cast is unchecked: pass just what lettersShown returns, where the board's children are taken
// to be labels.
const std::string& textOf(const Driver::Shown& letter) {
    return static_cast<const Label*>(letter.node)->getText();
}

std::vector<Driver::Shown> lettersShown(Driver& game, bool inRow) {
    std::vector<Driver::Shown> letters = game.everythingShown();
    // In a window 960 high the border is at 768: a letter centred at 800 is in the row, one at 500
    // on the circle.
    std::erase_if(letters, [&](const Driver::Shown& shown) {
        return !dynamic_cast<LetterBoard*>(shown.node->getParent()) ||
               (shown.box.centre().y > 0.8f * windowSize().height) != inRow;
    });
    // From left to right, which rowText needs to read the row as a word.
    std::ranges::sort(letters, {}, [](const Driver::Shown& shown) { return shown.box.x; });
    return letters;
}

// Where to touch, in turn, to place these letters.
std::vector<Vec2> pointsFor(Driver& game, const std::string& letters) {
    waitForTurn(game);
    // One look serves the whole word, which relies on the remaining letters keeping their places
    // while others leave.
    std::vector<Driver::Shown> free = freeLetters(game);
    std::vector<Vec2> points;
    for (const std::string& letter : Word::splitString(letters)) {
        const auto found = std::ranges::find(free, letter, textOf);
        if (found == free.end()) {
            ADD_FAILURE() << "No free " << letter << " for " << letters;
            break;
        }
        points.push_back(found->box.centre());
        // A used letter is taken out, so the second O of BOOK gets a point of its own.
        free.erase(found);
    }
    return points;
}

} // namespace

// A timeout records a failure but does not stop the caller, which goes on with whatever is shown.
void waitForTurn(Driver& game) {
    EXPECT_TRUE(game.waitUntil([&] {
        const auto* screen = game.running<GameScreen>();
        return screen && screen->getState() == GameScreen::State::Playing;
    })) << "The play screen takes no input";
}

std::vector<Driver::Shown> freeLetters(Driver& game) {
    waitForTurn(game);
    return lettersShown(game, false);
}

std::string rowText(Driver& game) {
    waitForTurn(game);
    std::string row;
    for (const Driver::Shown& letter : lettersShown(game, true)) {
        row += textOf(letter);
    }
    return row;
}

// Letters in the row and on the circle are pooled, so a half-placed word does not change the
// answer. A word must use each letter exactly as often as it is shown: S, T, O, P give STOP, POTS
// and TOPS. Without a dictionary the result is empty.
std::vector<std::string> solutions(Driver& game) {
    std::vector<std::string> letters = Word::splitString(rowText(game));
    for (const Driver::Shown& letter : freeLetters(game)) {
        letters.push_back(textOf(letter));
    }
    std::vector<std::string> words;
    if (const auto dictionary = backend::BackEnd::getInstance().getCurrentDictionary()) {
        for (const Word& word : dictionary->getAnagrams()) {
            if (std::ranges::is_permutation(Word::splitString(word.text), letters)) {
                words.push_back(word.text);
            }
        }
    }
    return words;
}

void spell(Driver& game, const std::string& letters) {
    for (const Vec2 point : pointsFor(game, letters)) {
        game.tapAt(point);
    }
    game.wait(settlingSeconds);
}

void swipe(Driver& game, const std::string& letters) {
    const std::vector<Vec2> points = pointsFor(game, letters);
    // front() below needs at least one point.
    ASSERT_FALSE(points.empty());
    game.press(points.front());
    // The finger first moves a little aside, and the loop then returns to the first point, so the
    // first letter is also passed over by a moving finger.
    game.moveTo(points.front() + Vec2{20, 0});
    for (const Vec2 point : points) {
        game.moveTo(point);
    }
    game.release();
    game.wait(settlingSeconds);
}

std::vector<std::string> findWords(Driver& game, int count) {
    std::vector<std::string> found;
    for (int word = 0; word < count; ++word) {
        // Asked again for each word, because a solved word brings new letters. The first match is
        // spelt, whichever anagram that is.
        const std::vector<std::string> words = solutions(game);
        if (words.empty()) {
            ADD_FAILURE() << "The letters on the screen spell no word";
            // The result is then shorter than count.
            break;
        }
        spell(game, found.emplace_back(words.front()));
    }
    return found;
}

void quitGame(Driver& game) {
    waitForTurn(game);
    game.tap("btn_quit.png");
    game.tap(text("gsQuitYes"));
    EXPECT_TRUE(game.waitForScene<GameOverScreen>());
}

} // namespace support
