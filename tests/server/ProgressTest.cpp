/*
 * Checks what the server makes of uploaded games: the stones paid, bonuses, achievement stages,
 * statistics and rankings. The tests send requests as Ann and Bob to a server in the same process,
 * then compare the replies, and in places the tables, with sums worked out by hand. Balances build
 * up from a start of 1000 stones within a test, so the order of the uploads matters. Where a rule
 * depends on time, the test sets the server's clock to either side of the boundary.
 */
#include "ServerTest.h"
#include "storage/Uploads.h"

using testing::StartsWith;

namespace support {
namespace {

// STOP and POTS are anagrams of each other and WORD is not, which gives the tests both finds of
// one set of letters and a word to lose.
class ServerProgressTest : public ServerTest {
protected:
    // Asks for a page of twenty rows from the given offset. The reply also carries the asking
    // player's own rank and score, whichever page is asked for.
    static ServerReply leaderboard(TestPlayer& player, const std::string& period, int offset = 0,
                                   const std::string& language = "en") {
        return player.send("get_leaderboard", R"("language":"{}","offset":{},"count":20,"time_mode":"{}")",
                           language, offset, period);
    }

    const int stop = server.wordId("STOP");
    const int pots = server.wordId("POTS");
    const int word = server.wordId("WORD");
};

// Ten stones are paid for each hundred points, rounded to the nearest hundred with an exact half
// going down: 50 pays nothing and 60 pays 10, 150 pays 10 and 160 pays 20. The balance runs on,
// and so ends at 1040.
TEST_F(ServerProgressTest, AGamePaysTheStonesOfItsScore) {
    int stones = 1000;
    for (const auto& [score, pay] : {std::pair{50, 0}, {60, 10}, {150, 10}, {160, 20}}) {
        stones += pay;
        EXPECT_TRUE(holds(ann.sendGame(scoring(score)), {{"stones", stones}})) << score;
    }
}

TEST_F(ServerProgressTest, AGameSentAgainUnderAnotherTokenIsAcceptedAndPaidOnce) {
    PlayedGame game = scoring(100);
    game.uploadKey = "17f-0a1b";
    const ServerReply first = ann.sendGame(game);
    ASSERT_TRUE(holds(first, {{"stones", 1010}}));
    // As after a restart of the game, which signs in again.
    TestPlayer restarted = newPlayer("Ann");
    // The second upload is answered like the first, with the same game id and the balance
    // unchanged. The key goes with the account, not with the sign-in.
    EXPECT_TRUE(holds(restarted.sendGame(game), {{"stones", 1010}, {"game_id", first.number("game_id")}}));
    EXPECT_TRUE(holds(bob.sendGame(game), {{"stones", 1010}})) << "a key is its player's own";
    game.uploadKey = "17f-0a1c";
    // The same game under another key is a new one, and is paid again.
    EXPECT_TRUE(holds(restarted.sendGame(game), {{"stones", 1020}}));
    // Two games of Ann's and one of Bob's; the one sent again has left no row.
    EXPECT_EQ(server.number("SELECT count(*) FROM games"), 3);
    // A key may be neither empty nor as long as 65 characters. These requests are written out by
    // hand.
    for (const std::string& key : {std::string(), std::string(65, 'k')}) {
        game.uploadKey = key;
        EXPECT_THAT(restarted.send("send_game", R"("user_id":{},"score":0,"upload_key":"{}")", ann.id, key),
                    IsRefused(ErrorCode::WrongParams));
    }
}

TEST_F(ServerProgressTest, AnUploadKeyIsKeptForThirtyDaysAndThenLetGo) {
    const std::time_t sent = server.now();
    const auto send = [&](const std::string& key) {
        PlayedGame game = scoring(100);
        game.uploadKey = key;
        return ann.sendGame(game);
    };
    const int stones = send("first").number("stones");
    // A minute before the first key runs out, the game must still be known. This repeat does not
    // lengthen the key's life, as the end of the test shows.
    server.setTime(sent + server::Uploads::keptSeconds - 60);
    EXPECT_TRUE(holds(send("first"), {{"stones", stones}})) << "paid once";
    send("second");
    // The first key is now a minute too old, while the second has been kept for just two minutes.
    server.setTime(sent + server::Uploads::keptSeconds + 60);
    const int later = send("third").number("stones");
    EXPECT_EQ(server.sql("SELECT key FROM upload_keys ORDER BY kept_at"),
              (TestServer::Table{{"second"}, {"third"}}));
    // With its key gone, the first game cannot be recognised any more and is paid like a new one.
    EXPECT_TRUE(holds(send("first"), {{"stones", later + 10}})) << "a game so late is a new one";
}

TEST_F(ServerProgressTest, TheBestHonestGameIsAcceptedAndAnythingBetterIsNot) {
    // Eleven words in perfect streaks: each fifth adds the points of five more, and two skips.
    const PlayedGame perfect{.score = 210, .words = {{stop, 6}, {pots, 5}, {word, 0, 1}}, .skips = 4};
    // Each forgery changes one thing in a game that would otherwise be accepted, so its refusal
    // can be put down to that change alone. The last puts a word of five letters into a game of
    // four.
    const std::vector<std::function<void(PlayedGame&)>> forgeries{
        [](PlayedGame& game) { ++game.score; },
        [](PlayedGame& game) { ++game.skips; },
        [](PlayedGame& game) { ++game.hints; },
        [](PlayedGame& game) { ++game.solves; },
        [](PlayedGame& game) { game.score = -10; },
        [](PlayedGame& game) { game.words[2].missed = -1; },
        [&](PlayedGame& game) { game.words[2].id = server.wordId("STONE"); },
    };
    for (const auto& forge : forgeries) {
        // Starts from a fresh copy, so that the forgeries do not add up.
        PlayedGame forged = perfect;
        forge(forged);
        EXPECT_THAT(ann.sendGame(forged), IsRefused(ErrorCode::WrongParams));
    }
    // The refused uploads must have left no trace: 210 points pay 20 stones on the first 1000, and
    // the four skips won raise five to nine.
    EXPECT_TRUE(holds(ann.sendGame(perfect), balances(1020, 9, 5, 2)));
    EXPECT_TRUE(holds(ann.sendGame({.score = 150, .words = {{server.wordId("STONE"), 5}}, .letters = 5}),
                      balances(1030, 9, 5, 2)));
    // Six hints are used from a balance of five. The game is accepted all the same, and the
    // balance ends at zero instead of below it.
    EXPECT_TRUE(
        holds(ann.sendGame({.words = {{stop, 0, 1}}, .skips = -1, .hints = -6}), balances(1030, 8, 0, 2)));
}

// Bonuses come from three sources here: packs bought at a fixed price, the stone for a lost word's
// definition, and a free bonus that depends on the time.
TEST_F(ServerProgressTest, OnlyTheGamesOwnBonusesAreGranted) {
    // Each earns the stone for the definition of its lost word.
    for (int game = 0; game < 6; ++game) {
        ann.sendGame(scoring(10));
    }
    // A pack is its price as a negative number of stones, then skips, hints and solves. There are
    // six, one for each of the stones earned above.
    for (const std::array<int, 4>& pack : {std::array{-1000, 10, 0, 0},
                                           {-1000, 0, 10, 0},
                                           {-2000, 0, 0, 10},
                                           {-1500, 10, 5, 1},
                                           {-2800, 20, 10, 2},
                                           {-5500, 40, 20, 4}}) {
        // Leaves the player one stone short, such as 999 for the pack of 1000, and clears the
        // bonuses so that the balances below show this pack alone.
        server.sql(
            fmt::format("UPDATE players SET stones = {}, skips = 0, hints = 0, solves = 0", -pack[0] - 1));
        EXPECT_THAT(ann.sendBonuses(pack[0], pack[1], pack[2], pack[3]), IsRefused(ErrorCode::WrongParams));
        // The stone for a definition makes up the price. From here on, a refusal cannot be for
        // want of stones.
        ann.sendBonuses(1, 0, 0, 0);
        // A pack offered for one stone less than its price is refused, although the balance would
        // cover it.
        EXPECT_THAT(ann.sendBonuses(pack[0] + 1, pack[1], pack[2], pack[3]),
                    IsRefused(ErrorCode::WrongParams));
        // At the full price the same pack goes through and leaves no stones.
        EXPECT_TRUE(holds(ann.sendBonuses(pack[0], pack[1], pack[2], pack[3]),
                          balances(0, pack[1], pack[2], pack[3])));
    }
    // Bob has played no game and so has no definition to be paid for; nor may he take two kinds of
    // free bonus at once.
    EXPECT_THAT(bob.sendBonuses(2, 0, 0, 0), IsRefused(ErrorCode::WrongParams));
    EXPECT_THAT(bob.sendBonuses(0, 1, 1, 0), IsRefused(ErrorCode::WrongParams));

    EXPECT_TRUE(holds(bob.sendBonuses(0, 0, 1, 0), {{"bonus_hint_count", 1}}));
    // The next free bonus comes half a day after the start, though Bob took his last one at the
    // start itself. So it depends on a fixed hour and not on a full day having gone by.
    server.setTime(TestServer::startTime + secondsPerDay / 2 - 1);
    EXPECT_THAT(bob.sendBonuses(0, 0, 0, 1), IsRefused(ErrorCode::WrongParams));
    server.setTime(server.now() + 1);
    EXPECT_TRUE(holds(bob.sendBonuses(0, 0, 0, 1), {{"bonus_solve_count", 1}}));
}

TEST_F(ServerProgressTest, AStageIsRaisedAndPaidOnce) {
    // The request names 9999 stones, but the server pays by its own count: nothing while no stage
    // has been reached.
    const auto approve = [&] {
        return ann.send("approve_achievement", R"("achievement":"game_time_x","stones":"9999")");
    };
    EXPECT_TRUE(holds(approve(), {{"stones", 1000}}));
    // Long enough for every stage: five minutes of four letters.
    ann.sendGame({.words = {{stop, 125}}, .seconds = 300});
    // The second 5 is a further claim at the highest stage, which must leave both the stage and
    // the balance as they are.
    for (const int stage : {1, 2, 3, 4, 5, 5}) {
        // A name listed twice in one request raises the stage by one, not by two.
        EXPECT_TRUE(holds(
            ann.send("send_achievements", R"("achievement_names":["game_time_x","game_time_x","rate"])"),
            {{"achievements/0/stage", stage}, {"achievements/1/stage", 0}, {"achievements/10/stage", 1}}));
        // The approval is sent twice for each stage, and the second must not pay again. After
        // stage 3 the balance is 1300.
        approve();
        EXPECT_TRUE(
            holds(approve(), {{"stones", 1000 + 100 * stage}, {"achievements/0/approved_count", stage}}));
    }
}

TEST_F(ServerProgressTest, StatisticsAddUpGamesAndRounds) {
    EXPECT_TRUE(holds(ann.sendGame({.score = 40, .words = {{stop, 3}, {pots, 1, 1}}, .seconds = 38}),
                      {{"max_guessed_word", 3}, {"guessed_percent", 40}, {"max_guessed_anagram", 1}}));
    // Finds are counted by language: the Russian game does not carry over the anagram from the
    // English one.
    EXPECT_TRUE(holds(ann.sendGame({.score = 10, .words = {{server.wordId("ГОРА")}}, .language = "ru"}),
                      {{"max_guessed_anagram", 0}}));
    const int room = ann.createRoom(bob.id);
    ann.startTurn(room, 1);
    // The round's find joins those of the game before it: three and one make four.
    EXPECT_TRUE(
        holds(ann.sendRound(room, 2, {.score = 10, .words = {{stop, 1}, {word, 0, 2}}, .seconds = 30}),
              {{"max_guessed_word", 4}, {"guessed_percent", 40}}));

    // The English sums take in the game and the round but not the Russian game: 40 and 10 points,
    // 38 and 30 seconds. "challenge" covers the round alone, which is also the last play, while
    // "best" is the single game of 40.
    const ServerReply progress =
        ann.send("get_user_gameprogress", R"("player_id":{},"language":"en")", ann.id);
    EXPECT_TRUE(holds(progress, {{"overall/score", 50},
                                 {"overall/time", 68},
                                 {"challenge/score", 10},
                                 {"challenge/time", 30},
                                 {"best/score", 40},
                                 {"best/words/1/not_guessed", 1},
                                 {"last/score", 10},
                                 {"last/words/1/not_guessed", 2}}));
    EXPECT_EQ(progress.size("overall/words"), 3);
    EXPECT_EQ(progress.size("challenge/words"), 2);
    EXPECT_EQ(progress.text("last/words/1/word"), "WORD");
    // A player who has played nothing gets zeros, not an error.
    EXPECT_TRUE(holds(bob.send("get_user_gameprogress", R"("player_id":{},"language":"en")", bob.id),
                      {{"overall/score", 0}, {"best/score", 0}, {"last/time", 0}}));

    // The average is 50 points over two plays. The count for four letters is 2, since STOP counts
    // once however often it was found, and WORD was only lost. The ranking counts Ann alone, as
    // Bob has no score.
    const ServerReply statistic = bob.send("get_user_statistic", R"("user_id":{},"language":"en")", ann.id);
    EXPECT_TRUE(holds(statistic, {{"score", 50},
                                  {"score_average", 25},
                                  {"score_best", 40},
                                  {"guessed_count_4", 2},
                                  {"guessed_count_5", 0},
                                  {"rank_week", 1},
                                  {"ranks_count_all", 1}}));
    EXPECT_THAT(statistic.text("registration_date"), StartsWith("2024-05-15"));
}

TEST_F(ServerProgressTest, EveryPlayersRankIsTheirPlaceOnThePages) {
    // With many ties, and scores on both sides of the bands by which ranks are counted.
    std::set<std::pair<int, int>> order;
    // Scores are a multiple of 64, or 63 more than one. Players 1 and 27 both get 5 * 64 + 63 =
    // 383, while player 14 gets 320. The set sorts by negated score and then by id, so among
    // equals the lower id comes first.
    for (int player = 0; player < 44; ++player) {
        const int score = player * 5 % 13 * 64 + player % 2 * 63;
        order.insert({-score, server.addRankedPlayer("Player", score)});
    }
    // Without a game Ann has rank 0 and is not counted among the ranked.
    EXPECT_TRUE(holds(leaderboard(ann, "all"), {{"rank", 0}, {"score", 0}, {"ranks_count", 44}}));
    ann.sendGame(scoring(100));
    ann.sendGame(scoring(220));
    // Her two games add up to 320, which ties her with some of the others.
    order.insert({-320, ann.id});

    // Counts from zero while the pages are looked up: place 23 is row 3 of the page at offset 20.
    int rank = 0;
    for (const auto& [negativeScore, id] : order) {
        const std::string row = fmt::format("leaderboard/{}/", rank % 20);
        EXPECT_TRUE(holds(leaderboard(bob, "all", rank / 20 * 20),
                          {{row + "user_id", id}, {row + "score", -negativeScore}, {"ranks_count", 45}}));
        // Raised between the two checks, because the ranks that the server reports begin at 1.
        ++rank;
        EXPECT_TRUE(holds(bob.send("get_user_statistic", R"("user_id":{},"language":"en")", id),
                          {{"rank_all", rank}}));
    }
    // Of 45 players, two full pages leave five for the third.
    EXPECT_EQ(leaderboard(bob, "all", 40).size("leaderboard"), 5);
    EXPECT_TRUE(holds(leaderboard(ann, "all", 0, "de"), {{"ranks_count", 0}}));
}

TEST_F(ServerProgressTest, TheWeeksRankingEndsOnSundayNight) {
    ann.sendGame(scoring(100));
    // Four and a half days after the start, less a second, is the last moment of the week. One
    // second more begins the next.
    server.setTime(TestServer::startTime + 9 * secondsPerDay / 2 - 1);
    EXPECT_TRUE(holds(leaderboard(ann, "week"), {{"rank", 1}, {"score", 100}}));
    server.setTime(server.now() + 1);
    // Bob's game gives the new week its first entry. Ann drops out of the week's ranking but keeps
    // her place ahead of him in that of all time.
    bob.sendGame(scoring(10));
    EXPECT_TRUE(holds(leaderboard(ann, "week"), {{"rank", 0}, {"ranks_count", 1}}));
    EXPECT_TRUE(holds(leaderboard(bob, "all"), {{"rank", 2}, {"ranks_count", 2}}));
}

} // namespace
} // namespace support
