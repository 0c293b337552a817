/*
 * Plays games by touch and holds what the screens show and play against what the test server
 * stores. WholeGameTest runs one long game for each word length: its helpers play four streaks of
 * five words in a row, add up the expected score in a member, and the test compares that sum with
 * the result screen and the tables. The helpers depend on their order, because each expects the
 * stock of aids that the one before left. The single tests after it start fresh players, often
 * with a list of one or two words so that the answer is known, and each settles one rule.
 */
#include "play/Player.h"
#include "services/Services.h"

#include <fmt/format.h>

#include <numeric>

using namespace support;
using backend::Word;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// The largest y is the highest thing, as y grows upwards. The list must not be empty, because the
// maximum of nothing is undefined.
engine::Vec2 highest(const std::vector<Driver::Shown>& things) {
    return std::ranges::max(things, {}, [](const Driver::Shown& shown) { return shown.box.y; }).box.centre();
}

// One length of word with the language to play it in. The music is only a part of the file name
// that must be playing during such a game.
struct WholeGameCase {
    int letters;
    std::string language;
    std::string music;
};

class WholeGameTest : public testing::TestWithParam<WholeGameCase> {
protected:
    WholeGameTest() : game({.language = GetParam().language}) {}

    std::string solution() { return solutions(game).at(0); }
    std::string firstLetter() { return Word::splitString(solution()).front(); }

    // Rearranges the letters of a right word until the result is no solution, so the row can be
    // filled completely and still be wrong. STOP, for example, becomes STPO. The letters are kept
    // as strings because a Cyrillic letter takes more than one byte.
    std::string wrongWord() {
        const std::vector<std::string> right = solutions(game);
        std::vector<std::string> letters = Word::splitString(right.at(0));
        for (;;) {
            // After the last arrangement this wraps round to the first, so all arrangements come
            // up whatever the starting one. The loop ends only if at least one of them is not a
            // solution.
            std::ranges::next_permutation(letters);
            const std::string word = std::accumulate(letters.begin(), letters.end(), std::string());
            if (std::ranges::count(right, word) == 0) {
                return word;
            }
        }
    }

    // Finds the rest of a streak, which must pay as much as this many words.
    void finishStreak(int wordsLeft, int worth, const std::vector<int>& aids) {
        findWords(game, wordsLeft);
        game.wait(0.5f);
        // A plain word pays 5 * (letters - 2), which is 15 points for five letters. A streak worth
        // 4 + 6 words then adds 10 * 15 = 150, and this covers the words found before the call as
        // well.
        score += worth * 5 * (letters - 2);
        EXPECT_TRUE(game.showsScore(score)) << score;
        EXPECT_TRUE(game.showsText("gsCongrat"));
        EXPECT_EQ(game.aidsShown(), aids);
    }

    void playAPerfectStreak() {
        swipe(game, solution());
        // The clock starts at 30 * letters - 90 seconds and a word adds letters - 2. With four
        // letters that is 30 + 2 = 32.
        EXPECT_EQ(game.secondsShown(), 30 * letters - 90 + letters - 2);
        // Four plain words and a fifth that pays like six. No aid and no wrong move also earns two
        // skips, so the stock of 3, 3, 3 becomes 5, 3, 3.
        finishStreak(4, 4 + 6, {5, 3, 3});
        EXPECT_EQ(game.timesHeard("jingle"), 1);
    }

    void playAStreakWithWrongMoves() {
        const std::string letter = firstLetter();
        spell(game, letter);
        EXPECT_EQ(rowText(game), letter);
        // The same letter may also lie in the circle if the word has it twice. The highest one is
        // the one in the row, and tapping it takes it back.
        game.tapAt(highest(game.find(letter)));
        EXPECT_EQ(rowText(game), "");
        spell(game, letter);
        game.use("reset");
        EXPECT_EQ(rowText(game), "");
        const std::vector<std::string> words = solutions(game);
        spell(game, wrongWord());
        // A wrong word must not bring on the next one, so the solutions are still the same.
        EXPECT_EQ(solutions(game), words);
        // No word of this streak has been found yet, hence five. Wrong moves leave the fifth
        // word's pay at six words but cut its gift from two skips to one, which takes the skips
        // from 5 to 6.
        finishStreak(5, 4 + 6, {6, 3, 3});
    }

    void playStreaksWithAids() {
        game.use("solve");
        // The solved word counts as the first of the streak, so four are left. One aid lowers the
        // fifth word's pay from six words to four and earns no skip.
        finishStreak(4, 4 + 4, {6, 3, 2});

        game.use("skip");
        game.use("hint");
        // The hint has put the beginning of some solution into the row, so only a word that begins
        // the same way can be completed.
        const std::string begun = rowText(game);
        for (const std::string& word : solutions(game)) {
            if (word.starts_with(begun)) {
                spell(game, word.substr(begun.size()));
                // Without leaving here, another anagram with the same beginning would be typed
                // into the next word.
                break;
            }
        }
        // Two aids lower the fifth word's pay to three words. The skip itself is no found word, so
        // the streak still needs the hinted word and these four.
        finishStreak(4, 4 + 3, {5, 2, 2});
        // Each of the three streaks that were not perfect plays this once, while the perfect one
        // had the jingle.
        EXPECT_EQ(game.timesHeard("Wow"), 3);
    }

    void lookUpAWordAndShare() {
        game.tap("btn_dictionary.png");
        EXPECT_TRUE(game.showsText("gosGuessedWords"));
        game.tap("btn_dictionary.png", 1);
        EXPECT_TRUE(game.waitFor("definition_popup.png"));
        game.tapBeside();
        game.tapBeside();

        game.state().loadTwitterDataToAWS({"42", "Alice", "", ""});
        game.tap("btn_share.png");
        game.tap("btn_twitter.png");
        EXPECT_THAT(game.host.argumentsOf("shareTwitter"),
                    ElementsAre(HasSubstr(game.text("gosSharingText_2") + std::to_string(score))));
    }

    Player game;
    const int letters = GetParam().letters;
    int score = 0;
};

TEST_P(WholeGameTest, TheScreensAgreeWithTheServer) {
    game.ownAids(3, 3, 3);
    // Read before the game, so that the end can be checked as a gain on top of whatever the player
    // had.
    const int stonesBefore = game.serverBalances().stones;
    game.startGame(letters);
    EXPECT_THAT(game.getAudio().music, HasSubstr(GetParam().music));
    playAPerfectStreak();
    playAStreakWithWrongMoves();
    playStreaksWithAids();
    // The shortest game starts with the least time, so it is left to run out. The longer ones are
    // quit, and both ways of ending must give the same kind of result.
    if (letters == 4) {
        ASSERT_TRUE(game.waitForScene<GameOverScreen>(90));
    } else {
        quitGame(game);
    }
    game.settle();

    EXPECT_TRUE(game.shows(std::to_string(score)));
    EXPECT_TRUE(game.shows(std::to_string(backend::stonesFor(score))));
    EXPECT_TRUE(game.shows(game.text("gosWordsAmount_1") + "20)"));
    EXPECT_TRUE(game.shows("3" + game.text("gosUsedBonuses")));
    // Comparing the whole table also proves that the game was stored exactly once.
    EXPECT_EQ(game.server.sql("SELECT language, letters, score FROM games"),
              (TestServer::Table{{GetParam().language, std::to_string(letters), std::to_string(score)}}));
    // The wrong word, the skipped one and the last.
    EXPECT_EQ(game.server.sql("SELECT sum(guessed), sum(missed) FROM player_words"),
              (TestServer::Table{{"20", "3"}}));
    // The skips go 3 + 2 + 1 - 1 = 5, and one hint and one solve were used of three each.
    EXPECT_EQ(game.serverBalances(), (backend::Balances{stonesBefore + backend::stonesFor(score), 5, 2, 2}));
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
    // Other achievements may have been reached as well, so these four need only be among them.
    EXPECT_THAT(game.server.sql("SELECT name FROM achievements WHERE stage = 1"),
                IsSupersetOf(TestServer::Table{
                    {"guess_x_in_45"}, {"guess_word_x"}, {"guess_x_word_in_game"}, {"unlock_all_lvl"}}));
    EXPECT_EQ(game.state().achievements.badgeAmount,
              game.server.number("SELECT count(*) FROM achievements WHERE stage = 1"));
    lookUpAWordAndShare();
}

// The server believes nothing that no game could upload, and must not mistake the quickest hands for that.
TEST_P(WholeGameTest, TheFastestPossiblePlayerIsPaidInFull) {
    // Every ten words use one solve, one skip and one hint, so forty words take four of each and
    // the stock cannot run out.
    game.ownAids(10, 10, 10);
    const int stonesBefore = game.serverBalances().stones;
    const long long framesBefore = game.getFrameCount();
    game.startGame(letters);
    for (int word = 0; word < 40; ++word) {
        switch (word % 10) {
        // The solve finishes the word by itself, so this goes straight to the next turn of the
        // loop. It still counts among the forty guessed words.
        case 2: game.use("solve"); continue;
        case 5: game.use("skip"); break;
        case 7: swipe(game, wrongWord()); break;
        case 8: game.use("hint"); break;
        }
        // With an empty row every solution begins with it and the first is taken. After a hint,
        // only the missing end is swiped.
        const std::string begun = rowText(game);
        const std::vector<std::string> words = solutions(game);
        const auto rest =
            std::ranges::find_if(words, [&](const std::string& one) { return one.starts_with(begun); });
        ASSERT_NE(rest, words.end());
        swipe(game, rest->substr(begun.size()));
    }
    quitGame(game);
    game.settle();

    EXPECT_FALSE(game.showsServerError());
    const int score = static_cast<int>(game.server.number("SELECT score FROM games"));
    EXPECT_GT(score, 0);
    EXPECT_TRUE(game.shows(std::to_string(score)));
    EXPECT_EQ(game.server.number("SELECT sum(guessed) FROM player_words"), 40);
    EXPECT_EQ(game.serverBalances().stones, stonesBefore + backend::stonesFor(score));
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
    // The real time that the server took the game to need is no more than it did take, so that twice as much
    // lets two devices play at once.
    const double realSeconds =
        static_cast<double>(game.getFrameCount() - framesBefore) * Driver::frameSeconds;
    // The player's allowance grows by two seconds for each real one since registering, and taking
    // off what is left gives what was used, in milliseconds. If 100 seconds have passed and 150000
    // are left, 200000 - 150000 = 50000 were used, or 50 seconds.
    const long long claimed = game.server.number(fmt::format(
        "SELECT 2 * (real_time_at - registered_at) * 1000 - real_time_left FROM players WHERE id = {}",
        game.playerId()));
    EXPECT_GT(claimed, 0);
    EXPECT_LE(static_cast<double>(claimed) / 1000, realSeconds);
}

INSTANTIATE_TEST_SUITE_P(EachLength, WholeGameTest,
                         testing::Values(WholeGameCase{4, "en", "samba"}, WholeGameCase{5, "ru", "valzer"},
                                         WholeGameCase{6, "en", "reggae"}, WholeGameCase{7, "en", "rock"}),
                         [](const auto& info) {
                             // Gives names such as en4 and ru5, which must differ from each other
                             // within the suite.
                             return info.param.language + std::to_string(info.param.letters);
                         });

TEST(GameScreenTest, NothingActsDuringTheStartCountdown) {
    Player game(withWords({"FISH"}));
    game.startGame();
    // Still within the countdown, when no clock is shown and secondsShown() therefore gives -1.
    game.wait(2.8f);
    for (const char* target : {"F", "btn_quit.png", "btn_skip.png", "btn_reset.png"}) {
        game.tap(target);
    }
    EXPECT_EQ(game.secondsShown(), -1);
    game.wait(0.1f);
    EXPECT_EQ(game.secondsShown(), 30);
    // The early taps must be dropped, not kept and carried out once play begins.
    EXPECT_EQ(rowText(game), "");
    EXPECT_THAT(game.getAudio().effects, IsEmpty());
}

TEST(GameScreenTest, AnyAnagramScoresAndTheClockWaitsForTheNextWord) {
    Player game(withWords({"STOP", "POTS"}));
    game.startGame();
    // Without this the seven seconds would include the countdown and the sums below would not
    // hold.
    waitForTurn(game);
    game.wait(7);
    spell(game, "POTS");
    EXPECT_TRUE(game.showsScore(10));
    game.wait(2.4f);
    EXPECT_EQ(game.running<GameScreen>()->getState(), GameScreen::State::ChangingWord);
    game.wait(0.15f);
    EXPECT_EQ(game.running<GameScreen>()->getState(), GameScreen::State::Playing);
    // 30 - 7 + 2 for the word = 25. The change of words took about two and a half seconds more,
    // and none of it came off the clock.
    EXPECT_EQ(game.secondsShown(), 25);

    game.wait(3);
    spell(game, "STOP");
    quitGame(game);
    game.tap("btn_dictionary.png");
    const std::vector<std::string> texts = game.texts();
    // The list of words stands last among the texts, each with the seconds it took: 7 before the
    // first, 3 before the second.
    EXPECT_THAT(std::vector(texts.end() - 4, texts.end()), ElementsAre("POTS", "7\"", "STOP", "3\""));
}

TEST(GameScreenTest, ATremblingTapBetweenTwoLettersPlacesOneAndASwipeBoth) {
    // The way a finger may stray before it counts as a swipe ends between these two distances.
    for (const auto& [stray, placed] : {std::pair{14.0f, 1u}, {16.0f, 2u}}) {
        Player game(withWords({"GARDEN"}));
        game.startGame(6);
        const std::vector<Driver::Shown> letters = freeLetters(game);
        // The two on the right of the circle come last.
        const engine::Vec2 upperRight = highest({letters.end() - 2, letters.end()});
        const engine::Vec2 between = lerp(highest(letters), upperRight, 0.5f);
        game.press(between);
        game.moveTo(between + engine::Vec2{0, stray});
        // Back to the start before letting go, so the two cases differ only in how far the finger
        // went and not in where it ended.
        game.moveTo(between);
        game.release();
        game.wait(0.3f);
        EXPECT_EQ(rowText(game).size(), placed);
    }
}

TEST(GameScreenTest, AHintFollowsThePlayersAnagramAndThatIsTheLostWord) {
    for (const std::string word : {"STOP", "POTS"}) {
        Player game(withWords({"STOP", "POTS"}));
        game.startGame();
        // The first letter and the last, such as SP for STOP. The hint keeps the S, which begins a
        // word, and replaces the P to give ST. From PS it makes PO instead.
        spell(game, {word[0], word[3]});
        game.use("hint");
        EXPECT_EQ(rowText(game), word.substr(0, 2));
        EXPECT_EQ(freeLetters(game).size(), 2u);
        quitGame(game);
        // The hint has settled which of the two anagrams was meant, and the result screen names
        // that one as lost.
        EXPECT_TRUE(game.shows(word));
        EXPECT_TRUE(game.shows("(other anagrams: 1)"));
    }
}

TEST(GameScreenTest, TheLastAidAlsoClicksAndAnEmptyStockOnlyClicks) {
    Player game(withWords({"FISH"}));
    game.ownAids(0, 1, 0);
    game.startGame();
    for (const char* aid : {"hint", "hint", "skip", "solve"}) {
        game.use(aid);
    }
    game.wait(0.5f);
    // The first hint makes both sounds, its own snap and the click. The second hint, the skip and
    // the solve find nothing in stock and give one click each.
    EXPECT_THAT(game.getAudio().effects,
                ElementsAre(HasSubstr("Snap"), HasSubstr("Click"), HasSubstr("Click"), HasSubstr("Click"),
                            HasSubstr("Click")));
    EXPECT_EQ(rowText(game), "F");
    EXPECT_THAT(game.aidsShown(), ElementsAre(0, 0, 0));
}

TEST(GameScreenTest, OnlyTheFirstQuitPopupStopsTheClock) {
    Player game(withWords({"FISH"}));
    game.startGame();
    // Looked up before the popup opens, so that the tap hits the place where a letter lies beneath
    // it.
    const engine::Vec2 topLetter = highest(freeLetters(game));
    game.use("quit");
    game.tapAt(topLetter);
    game.wait(5);
    game.tap("No");
    // Five seconds passed behind the first popup without any loss, and the tap on the letter did
    // nothing.
    EXPECT_EQ(game.secondsShown(), 30);
    EXPECT_EQ(rowText(game), "");

    game.use("quit");
    // Just over the full thirty seconds, which run on behind the second popup.
    game.wait(30.1f);
    EXPECT_EQ(game.timesHeard("Noooo"), 1);
    // The game over, its question goes with it.
    EXPECT_FALSE(game.shows("Yes"));
    EXPECT_TRUE(game.waitForScene<GameOverScreen>(2));
    EXPECT_EQ(game.network.count("send_game"), 1);
    EXPECT_EQ(game.server.number("SELECT seconds FROM games"), 30);
}

TEST(GameScreenTest, ARowFilledJustBeforeTheQuitPopupIsJudgedWhenItCloses) {
    Player game(withWords({"FISH"}));
    game.startGame();
    spell(game, "FIS");
    game.tap("H");
    // Tapped directly, because use() would first wait for the turn and the full row would be
    // judged before the popup opened.
    game.tap("btn_quit.png");
    game.wait(3);
    EXPECT_TRUE(game.showsScore(0));
    game.tap("No");
    EXPECT_TRUE(game.showsScore(10));
}

TEST(GameScreenTest, TheClockWarnsOnceAndCutsOffALateWord) {
    Player game(withWords({"FISH"}));
    game.startGame();
    waitForTurn(game);
    game.wait(24.9f);
    EXPECT_EQ(game.timesHeard("Giggling"), 0);
    // Brings the clock to about 4.6 seconds. The word then lifts it to about 6.6, so it falls past
    // the same point a second time, and the warning must still have sounded only once.
    game.wait(0.5f);
    findWords(game, 1);
    EXPECT_EQ(game.secondsShown(), 6);
    spell(game, "FIS");
    ASSERT_TRUE(game.waitUntil([&] { return game.secondsShown() == 0; }));
    // The display reads zero while a fraction of a second remains. The last letter completes the
    // word too late, so only the earlier word has its sound.
    game.wait(0.35f);
    game.tap("H");
    ASSERT_TRUE(game.waitForScene<GameOverScreen>(2));
    EXPECT_EQ(game.timesHeard("Giggling"), 1);
    EXPECT_EQ(game.timesHeard("Diiiin"), 1);
    EXPECT_EQ(game.getAudio().music, "");
}

TEST(GameScreenTest, TimeInTheBackgroundIsOnlyEverTakenAway) {
    constexpr std::time_t newYear = 1'767'225'600;
    Player game;
    game.startGame(5);
    waitForTurn(game);
    const auto stayAway = [&](std::time_t seconds) {
        game.spendInBackground(seconds);
        // One more frame, so that the game takes in the time that it was away.
        game.step();
    };
    // Puts the clock ten seconds before the new year, so that the twenty seconds away cross it. Of
    // the 60 seconds for five letters, 40 remain.
    game.advanceClock(newYear - 10 - engine::services().clock());
    stayAway(20);
    EXPECT_NEAR(game.secondsShown(), 40, 1);
    // The device's clock was set back an hour, which must not add any time.
    stayAway(-3600);
    EXPECT_NEAR(game.secondsShown(), 40, 1);
    stayAway(3600);
    EXPECT_TRUE(game.waitForScene<GameOverScreen>(2));
}

TEST(GameScreenTest, ATouchWhoseReleaseIsLostEndsWithTheNextOne) {
    Player game(withWords({"FISH"}));
    game.startGame();
    spell(game, "FIS");
    game.press(game.find("H").at(0).box.centre());
    // No release came for the first touch. The new press far from the letters ends it, which
    // places the H and completes the word.
    game.press({10, 500});
    game.wait(0.5f);
    EXPECT_TRUE(game.showsScore(10));
}

TEST(GameScreenTest, ANewGameStartsWhileARequestIsOutAndIgnoresItsReply) {
    Player game;
    game.startGame();
    game.use("quit");
    game.tap("Yes");
    game.wait(1);
    // Held back before the result screen appears, so that its request is still unanswered when the
    // next game begins.
    game.network.holding = true;
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    ASSERT_TRUE(game.backEnd().isBusy());
    game.tap("btn_return.png");
    findWords(game, 1);
    game.network.holding = false;
    // Time for the late reply to arrive in the middle of the new game. The second word then brings
    // the score to 20, so the reply has disturbed nothing.
    game.wait(3);
    findWords(game, 1);
    EXPECT_TRUE(game.showsScore(20));
}

TEST(GameScreenTest, ASeedGivesBothPlayersTheSameWordsHoweverTheyPlay) {
    const auto wordsSeenBy = [](Player game, bool skipping) {
        game.ownAids(9, 0, 0);
        game.state().match.multiplayer = true;
        game.state().match.seed = 4711;
        game.startGame();
        std::vector<std::vector<std::string>> seen;
        for (int word = 0; word < 5; ++word) {
            seen.push_back(solutions(game));
            skipping ? game.use("skip") : spell(game, seen.back().back());
        }
        return seen;
    };
    // The players' own seeds differ and so does their way of playing. Only the match's seed is the
    // same, so the words must depend on that alone.
    EXPECT_EQ(wordsSeenBy(Player({.seed = 1}), false), wordsSeenBy(Player({.seed = 2}), true));
}

TEST(GameScreenTest, ARoundStillHasWordsWhenEarlierGamesHaveUsedThemAll) {
    Player game(withWords({"FISH"}));
    game.startGame();
    game.state().match.multiplayer = true;
    // The first game has already drawn the only word there is, so this round has to use it again,
    // and then once more.
    game.startGame();
    EXPECT_THAT(findWords(game, 2), ElementsAre("FISH", "FISH"));
}

} // namespace
