/*
 * Plays at random with a fixed seed and checks again and again that the game has kept its own
 * rules. Moves come in bursts that wait for nothing, so that taps, swipes and buttons fall into
 * running animations. After each burst the game comes to rest, and only then are the letters,
 * their places and the count of words checked. The words are counted twice, from the sounds played
 * and from the log, and the two counts must agree.
 */
#include "Play/LetterBoard.h"
#include "Play/Stopwatch.h"
#include "play/Player.h"
#include "services/Random.h"

#include <set>

using namespace support;
using engine::Vec2;

namespace {

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // Starts again one character further on, so overlapping finds count too: "aa" is found twice
    // in "aaa".
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Hammers on the play screen without waiting for anything, and now and then stops to see that all is well.
class RandomTapperTest : public testing::TestWithParam<int> {
protected:
    // The same number seeds the game and the moves, so a run that fails can be repeated.
    RandomTapperTest() : game({.seed = static_cast<std::uint64_t>(GetParam())}), random(GetParam()) {}

    bool popupIsOpen() { return game.running<GameScreen>()->getState() == GameScreen::State::QuitPopup; }

    // Mostly a letter, wherever it is just now.
    Vec2 somewhere() {
        std::vector<Vec2> letters;
        for (const Driver::Shown& shown : game.everythingShown()) {
            if (dynamic_cast<LetterBoard*>(shown.node->getParent())) {
                // Reaches 0.3 of a letter's width beyond either side, so some touches just miss or
                // fall between two letters.
                letters.push_back(shown.box.at(random.between(-0.3f, 1.3f), random.between(0.0f, 1.0f)));
            }
        }
        if (letters.empty() || random.between(0, 9) == 0) {
            return engine::windowSize().at(random.between(0.0f, 1.0f), random.between(0.0f, 1.0f));
        }
        return letters[random.between(0, static_cast<int>(letters.size()) - 1)];
    }

    void makeAMove() {
        // The hint stands here twice, which makes it twice as likely as any other button.
        static const std::array buttons{"btn_hint.png", "btn_hint.png",  "btn_solve.png",
                                        "btn_skip.png", "btn_reset.png", "btn_quit.png"};
        // Of twenty equal chances six press a button, four swipe, three wait and seven tap. An
        // open popup comes before all of these and is closed.
        const int dice = random.between(0, 19);
        if (popupIsOpen()) {
            game.wait(random.between(0.0f, 0.4f));
            game.tap("No");
        } else if (dice < std::ssize(buttons)) {
            game.tap(buttons[dice]);
        } else if (dice < 10) {
            game.press(somewhere());
            for (int moves = random.between(1, 12); moves > 0; --moves) {
                game.moveTo(somewhere());
            }
            game.release();
        } else if (dice < 13) {
            game.wait(random.between(0.0f, 0.4f));
        } else {
            game.tapAt(somewhere());
        }
    }

    void comeToRest() {
        if (popupIsOpen()) {
            game.tap("No");
        }
        game.wait(0.3f);
        waitForTurn(game);
        // Lets the letters finish moving, because their scale and exact places are compared next.
        game.wait(0.3f);
    }

    void expectEveryLetterInAPlaceOfItsOwn() {
        ASSERT_FALSE(solutions(game).empty()) << "A letter is lost or doubled";
        EXPECT_FALSE(freeLetters(game).empty()) << "A full row was never judged";
        std::set<std::pair<float, float>> places;
        for (const Driver::Shown& shown : game.everythingShown()) {
            if (dynamic_cast<LetterBoard*>(shown.node->getParent())) {
                EXPECT_EQ(shown.node->getScale().x, 1);
                // The set refuses a pair that it already holds, so two letters in one place fail
                // here.
                EXPECT_TRUE(places.emplace(shown.node->getPosition().x, shown.node->getPosition().y).second);
            }
        }
    }

    int wordsScored() {
        // A plain word, a streak and a perfect streak each have a sound of their own, and a scored
        // word plays just one of them.
        return game.timesHeard("Diiiin") + game.timesHeard("Wow") + game.timesHeard("jingle");
    }
    int wordsDrawn() { return occurrences(Driver::getLog().substr(logStart), "word: "); }

    Player game;
    engine::Random random;
    // Declared after the game and so set after it has started up. Only the log written from then
    // on is counted.
    const std::size_t logStart = Driver::getLog().size();
};

TEST_P(RandomTapperTest, NoWordScoresTwiceNoLetterIsLostAndInputComesBack) {
    game.ownAids(99, 99, 99);
    // The eight seeds go through the lengths 4 to 7 twice.
    game.startGame(4 + GetParam() % 4);
    waitForTurn(game);
    // Enough extra time that the clock does not end the game during the bursts.
    game.state().timer->addTime(1000);
    // A failed ASSERT leaves only the helper it stands in, so the loop itself has to stop on a
    // failure.
    for (int burst = 0; burst < 25 && !HasFailure(); ++burst) {
        for (int moves = random.between(3, 40); moves > 0; --moves) {
            makeAMove();
        }
        comeToRest();
        expectEveryLetterInAPlaceOfItsOwn();
        // Every word drawn has ended with one of these sounds, except the one now on the screen.
        // With twelve words drawn there must be eleven.
        EXPECT_EQ(wordsScored() + game.timesHeard("Vibrate"), wordsDrawn() - 1);
    }
    const int scored = wordsScored();
    EXPECT_GT(scored, 0);
    game.use("reset");
    findWords(game, 1);
    EXPECT_EQ(wordsScored(), scored + 1);

    // Read before quitting, while the play screen is still the running one.
    const int score = game.running<GameScreen>()->getScore();
    quitGame(game);
    EXPECT_EQ(game.server.number("SELECT score FROM games"), score);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapperTest, testing::Range(0, 8));

} // namespace
