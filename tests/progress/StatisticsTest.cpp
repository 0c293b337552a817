/*
 * Checks the figures, charts and word lists of the statistics tab. The fixture uploads two games
 * with different scores, times and words, so that the totals, the best game and the last game can
 * be told apart. Tests read the four rows with figures(), some of them while replies are held back
 * or after a reply that failed. The conversion of seconds into time per word is tested by itself,
 * without a screen.
 */
#include "Progress/GameFigures.h"
#include "progress/ProgressSteps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace support;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class StatisticsTest : public testing::Test {
protected:
    StatisticsTest() {
        game.startSignedIn();
        uploadGame(game, 30, 36, {"STOP", "BOOK", "FISH"}, {"MILK"});
        uploadGame(game, 15, 20, {"LEMON"}, {"TIGER"});
    }

    void open() {
        game.open(&SceneManager::replaceToAchievements);
        game.tap("Statistics");
    }

    // The value in each of the four rows.
    std::vector<std::string> figures() {
        const std::vector<std::string> texts = game.texts();
        std::vector<std::string> values;
        for (const char* name : {"Total score", "Words", "Time played", "Time per word"}) {
            // Takes the text that follows the row's name, so it relies on name and value being
            // listed one after the other. A missing name makes at() throw instead of reading past
            // the end.
            values.push_back(texts.at(std::ranges::find(texts, name) - texts.begin() + 1));
        }
        return values;
    }

    void openGuessedWordsOfTheBestGame() {
        open();
        game.tap("Best game");
        game.tap("plusBtnCherry.png", 0);
    }

    GameDriver game;
};

TEST(GameFiguresTest, TimePerWordIsInSecondsAndSixtieths) {
    const auto timePerWord = [](int seconds, int words) {
        backend::UserProgress record;
        record.time = seconds;
        record.guessed = {words, 0, 0, 0};
        return GameFigures(record).timePerWord;
    };
    // The part after the sign is in sixtieths: 100 seconds for 40 words are 2.5, written as 2 and
    // 30. Below one second the first part is left out, so 0.75 becomes 45.
    EXPECT_EQ(timePerWord(600, 40), "15\"0");
    EXPECT_EQ(timePerWord(100, 40), "2\"30");
    EXPECT_EQ(timePerWord(30, 40), "45");
    // Without words there is nothing to divide by, and the result is a plain zero.
    EXPECT_EQ(timePerWord(30, 0), "0");
}

TEST_F(StatisticsTest, EachSubTabShowsItsOwnGames) {
    open();
    game.wait(0.5f);
    // Both games together: 30 + 15 points, 3 + 1 words and 36 + 20 seconds, and 56 / 4 = 14
    // seconds a word.
    EXPECT_THAT(figures(), ElementsAre("45", "4", "56\"", "14\"0"));
    // The chart counts the guessed words by length: three of four letters and one of five.
    EXPECT_THAT(game.texts(), IsSupersetOf({"Hello, Alice", "3×", "1×"}));
    game.tap("Challenges");
    EXPECT_THAT(figures(), ElementsAre("0", "0", "0\"", "0"));
    game.tap("Best game");
    EXPECT_THAT(figures(), ElementsAre("30", "3", "36\"", "12\"0"));
    game.tap("Last game");
    EXPECT_THAT(figures(), ElementsAre("15", "1", "20\"", "20\"0"));
    EXPECT_FALSE(game.showsPart("×"));

    game.tap("plusBtnCherry.png", 1);
    EXPECT_THAT(game.texts(), IsSupersetOf({"MISSED WORDS", "TIGER"}));
    EXPECT_EQ(game.find("btn_dictionary.png").size(), 1u);
    game.tapBeside();
    game.tap("plusBtnCherry.png", 2);
    EXPECT_TRUE(game.shows("FRIENDS YOU BEAT"));
    EXPECT_FALSE(game.shows("btn_dictionary.png"));
}

TEST_F(StatisticsTest, FiguresThatComeLateFillTheOpenSubTab) {
    game.network.holding = true;
    // The screen is opened and the sub-tab chosen while the figures are still held back. When they
    // arrive they must fill the open sub-tab without another tap.
    game.scenes().replaceToAchievements({});
    game.step();
    game.tap("Statistics");
    game.tap("Best game");
    EXPECT_THAT(figures(), ElementsAre("0", "0", "0\"", "0\"0"));
    game.releaseReplies();
    EXPECT_THAT(figures(), ElementsAre("30", "3", "36\"", "12\"0"));
}

TEST_F(StatisticsTest, ARecordThatCannotBeReadShowsZeros) {
    game.network.answerNext("get_user_gameprogress",
                            R"({"overall":{}, "challenge":{}, "best":{}, "last":{}})");
    open();
    // Time per word is a plain zero here, as for a record with no words, and not the form shown
    // while figures are awaited.
    EXPECT_THAT(figures(), ElementsAre("0", "0", "0\"", "0"));
}

TEST_F(StatisticsTest, ASecondPressWhileADefinitionIsOnItsWayChangesNothing) {
    openGuessedWordsOfTheBestGame();
    const std::vector<std::string> texts = game.texts();
    // The best game has three guessed words and they are the last texts on the screen, so the
    // third from the end is the first word of the list.
    const std::string firstWord = texts.at(texts.size() - 3);
    game.network.holding = true;
    game.tap("btn_dictionary.png", 0);
    game.tap("btn_dictionary.png", 1);
    game.releaseReplies();
    EXPECT_EQ(game.network.count("get_definition"), 1);
    EXPECT_EQ(game.network.last("get_definition"),
              fmt::format(R"({{ "word_id":{} }})", game.server.wordId(firstWord)));
    // The word is in the list and once more in its definition. The other word's button must not
    // have opened a second one.
    EXPECT_EQ(game.find(firstWord).size(), 2u);
}

TEST_F(StatisticsTest, TheDefinitionButtonsWorkAgainAfterAFailure) {
    open();
    game.tap("Last game");
    game.tap("plusBtnCherry.png", 0);
    game.network.failNext("get_definition");
    // The first press fails for want of a network, the second through the failure arranged above.
    // After each the button must react again, and the third press gets the definition.
    for (const bool offline : {true, false}) {
        game.setOffline(offline);
        game.choose("btn_dictionary.png");
        game.dismissError();
    }
    game.tap("btn_dictionary.png");
    EXPECT_TRUE(game.waitFor("A sour fruit."));
}

} // namespace
