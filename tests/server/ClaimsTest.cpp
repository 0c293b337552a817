/*
 * Checks which uploads and claims the server believes. The first tests send games and rounds
 * within and beyond what the game's clock allows, and compare the error codes and the stored
 * state. The later ones claim stations, which rise only once stored games, words or counters bear
 * them out, or, during a turn, once its round arrives. The last rewrites the database to an old
 * schema and lets the server start on it. The fixture's word ids feed the uploads, while claim and
 * stageOf pair a request with a look into the achievements table.
 */
#include "ServerTest.h"

namespace support {
namespace {

class ServerClaimsTest : public ServerTest {
protected:
    // Claims a single station and returns the reply unchecked, so that a test can judge the error
    // or send the claim just for its effect.
    ServerReply claim(TestPlayer& player, const std::string& station) {
        return player.send("send_achievements", R"("achievement_names":["{}"])", station);
    }

    // Reads the table directly. No row gives 0 through coalesce, and the query does not filter by
    // player, so a stage held by anyone counts.
    int stageOf(const std::string& station) {
        return static_cast<int>(server.number(
            fmt::format("SELECT coalesce(max(stage), 0) FROM achievements WHERE name = '{}'", station)));
    }

    // The ids are looked up after the base class has been constructed, since they need its server.
    const int stop = server.wordId("STOP");
    const int pots = server.wordId("POTS");
    const int word = server.wordId("WORD");
    const int stone = server.wordId("STONE");
};

TEST_F(ServerClaimsTest, NoUploadThatNoPlayerCouldHavePlayedPaysOrChangesAnything) {
    // However much real time the player has had.
    server.setTime(server.now() + secondsPerDay);
    ann.letTimePass = {};
    // This request comes after the jump in time and before the snapshot, so that Ann being seen at
    // the new time is not taken for the work of a forgery.
    ann.stones();
    // The clock case has four finds of a four-letter word in 60 s, while the next test shows that
    // even five such finds allow no more than 46 s.
    const std::vector<std::pair<const char*, PlayedGame>> forgeries{
        {"one word listed 34 times, found 10000 times each, in a second",
         {.score = 10'000'000, .words = std::vector<PlayedWord>(34, {stop, 10'000}), .seconds = 1}},
        {"500 words in ten seconds", {.score = 15'000, .words = {{stop, 250}, {pots, 250}}, .seconds = 10}},
        {"one word found 200 times", {.score = 6000, .words = {{stop, 200}}}},
        {"a word listed twice", {.score = 20, .words = {{stop}, {stop}}}},
        {"longer than the clock of four words", {.score = 40, .words = {{stop, 4}}, .seconds = 60}},
        {"solves and skips beyond any stock",
         {.score = 200'000, .words = {{stop, 10'000}}, .skips = -1'000'000, .solves = -1'000'000}},
    };
    const TestServer::Table before = gameState();
    for (const auto& [name, forged] : forgeries) {
        EXPECT_THAT(ann.sendGame(forged), IsRefused(ErrorCode::WrongParams)) << name;
        // The same forgery goes up as a round too. Closing the room before Bob starts returns
        // Ann's stake, so a pass can leave the state as it was.
        const int room = ann.createRoom(bob.id);
        ann.startTurn(room, 1);
        EXPECT_THAT(ann.sendRound(room, 2, forged), IsRefused(ErrorCode::WrongParams)) << name;
        ann.closeRoom(room, false);
    }
    EXPECT_EQ(gameState(), before);
}

TEST_F(ServerClaimsTest, AGameMayScoreAndLastAsLongAsItsClockAllows) {
    // The rows lie on both sides of a limit: 3100 points pass and 3110 do not, 46 s pass and 47 do
    // not. At 20 points a check, 155 checks give the 3100. A solves value of -1 means one solve
    // was spent, and that makes the 3110 possible.
    struct Case {
        int finds;
        int score;
        int solves;
        int seconds;
        int letters;
        bool isPossible;
    };
    // A word is checked at least 0.2 s of the clock after its letters appear, unless it is solved: 30 s hold
    // 155 checks, which score at most 3100 with their perfect streaks. The words of earlier games may be
    // listed too, but they score nothing. Each word adds its letters less two seconds to the clock, and a
    // perfect streak of five more.
    for (const auto& [finds, score, solves, seconds, letters, isPossible] : {Case{155, 3100, 0, 30, 4, true},
                                                                             {400, 3110, 0, 30, 4, false},
                                                                             {400, 3110, -1, 30, 4, true},
                                                                             {5, 50, 0, 46, 4, true},
                                                                             {5, 50, 0, 47, 4, false},
                                                                             {5, 75, 0, 83, 5, true},
                                                                             {5, 75, 0, 84, 5, false}}) {
        // The word has to be as long as the letters that the game names, so that only its score
        // and time are in question.
        const int found = letters == 4 ? stop : stone;
        const ServerReply reply = ann.sendGame({.score = score,
                                                .words = {{found, finds}},
                                                .solves = solves,
                                                .seconds = seconds,
                                                .letters = letters});
        EXPECT_EQ(reply.error() == 0, isPossible) << score << " points in " << seconds << " s";
    }
}

TEST_F(ServerClaimsTest, AStationRisesOnlyWhenTheRecordsShowItReached) {
    struct Case {
        const char* station;
        std::function<void()> reach;
    };
    const std::vector<Case> cases{
        {"game_time_x",
         [&] {
             // Thirty finds of four letters add 60 s to the clock, which makes room for a game of
             // 90 s.
             ann.sendGame({.words = {{stop, 30}}, .seconds = 90});
         }},
        {"guess_x_in_45",
         [&] {
             ann.sendGame({.words = {{stop, 6}, {pots, 6}}});
         }},
        {"guess_word_x",
         [&] {
             ann.sendGame({.words = {{stop, 2}}});
         }},
        {"guess_dict", [&] { ann.sendGame({.words = {{stop}}}); }},
        {"guess_x_word_in_game",
         [&] {
             ann.sendGame({.words = {{stop, 10}}});
         }},
        {"guess_x_anagrams",
         [&] {
             // STOP and POTS share their letters, which makes the two finds anagrams.
             ann.sendGame({.words = {{stop}, {pots}}});
         }},
        {"win_x_mp", [&] { server.sql("UPDATE players SET wins = 2"); }},
        {"challange_friend_x", [&] { server.sql("UPDATE players SET friend_matches = 1"); }},
        {"rechallenge", [&] { server.sql("UPDATE players SET rechallenges = 1"); }},
    };
    // Bob has played nothing, so the stations with records behind them stay at 0, while the last
    // two rise on his word alone. The reply lists the stations in the order of this request.
    const ServerReply everyStation = bob.send(
        "send_achievements", R"("achievement_names":["game_time_x","guess_x_in_45",)"
                             R"("guess_word_x","guess_dict","guess_x_word_in_game","guess_x_anagrams",)"
                             R"("win_x_mp","challange_friend_x","rechallenge","unlock_all_lvl","rate"])");
    EXPECT_TRUE(holds(everyStation, {{"achievements/0/stage", 0},
                                     {"achievements/8/stage", 0},
                                     {"achievements/9/stage", 1},
                                     {"achievements/10/stage", 1}}))
        << "a player who declares every station reached has those that only the game knows of";
    for (const Case& reached : cases) {
        SCOPED_TRACE(reached.station);
        // Wipes what earlier cases left, or the records of one station could satisfy another: the
        // thirty finds of the first case would also cover the ten of guess_x_word_in_game. Bob's
        // rows go too, which stageOf would otherwise count.
        server.sql("DELETE FROM games; DELETE FROM player_words; DELETE FROM achievements;"
                   "UPDATE players SET wins = 0, friend_matches = 0, rechallenges = 0");
        const TestServer::Table before = gameState();
        // Claiming too early is no error, but it must not change anything.
        EXPECT_EQ(claim(ann, reached.station).error(), 0);
        EXPECT_EQ(gameState(), before);
        reached.reach();
        claim(ann, reached.station);
        EXPECT_EQ(stageOf(reached.station), 1);
    }
    for (const char* onTheGamesWord : {"rate", "unlock_all_lvl"}) {
        EXPECT_EQ(claim(bob, onTheGamesWord).error(), 0);
    }
}

TEST_F(ServerClaimsTest, TheStationsOfARoundRiseWhenTheRoundIsUploaded) {
    const int room = ann.createRoom(bob.id);
    // Claimed with no turn open, so the coming round does not raise it, although it brings twelve
    // finds of one word.
    claim(ann, "guess_x_word_in_game");
    ann.startTurn(room, 1);
    EXPECT_EQ(ann.send("send_achievements", R"("achievement_names":["game_time_x","guess_dict"])").error(), 0)
        << "the play screen reports no such station";
    // These two are claimed within the turn and wait for its round. Until that arrives neither may
    // rise, so their stages add up to 0.
    EXPECT_EQ(ann.send("send_achievements", R"("achievement_names":["game_time_x","guess_x_in_45"])").error(),
              0);
    EXPECT_EQ(stageOf("game_time_x") + stageOf("guess_x_in_45"), 0);

    ann.sendRound(room, 2, {.words = {{stop, 12}}, .seconds = 60});
    EXPECT_EQ(stageOf("guess_x_in_45"), 1);
    EXPECT_EQ(stageOf("guess_x_word_in_game") + stageOf("guess_dict"), 0)
        << "one was claimed before the turn started, the other is no round's";
    EXPECT_EQ(stageOf("game_time_x"), 0) << "the round lasted a minute";
    // Long enough for the station, but the claim belonged to the round and does not carry over to
    // a later game.
    ann.sendGame({.words = {{stop, 30}}, .seconds = 90});
    EXPECT_EQ(stageOf("game_time_x"), 0) << "the game did not say it was reached";
}

TEST_F(ServerClaimsTest, TheLostWordsDefinitionPaysAStoneOncePerGameOrRound) {
    const auto askForTheDefinition = [&] { return ann.sendBonuses(1, 0, 0, 0); };
    // No uploaded game stands behind this request, so it is answered without paying.
    EXPECT_TRUE(holds(askForTheDefinition(), {{"stones", 1000}})) << "after a game played offline";
    ann.sendGame(scoring(10));
    const int room = ann.createRoom(bob.id);
    ann.startTurn(room, 1);
    ann.sendRound(room, 2, scoring(10));
    // The stake of 100 leaves 900. The game and the round allow one stone each, which the first
    // two requests take, and the further ones pay nothing.
    for (const int stones : {901, 902, 902, 902}) {
        EXPECT_TRUE(holds(askForTheDefinition(), {{"stones", stones}}));
    }
}

TEST_F(ServerClaimsTest, ADatabaseOfTheFirstVersionLearnsWhatItsGamesFound) {
    // Twelve finds in all, but only seven of one word: enough for guess_x_in_45 after the restart.
    ann.sendGame({.words = {{stop, 7}, {pots, 5}}});
    server.stop();
    // As the first version made them.
    server.sql(withoutSeventhVersion +
               "DROP TABLE held_achievements; DROP TABLE upload_keys; DROP TABLE owed_replays;"
               "ALTER TABLE players DROP COLUMN definition_stones;"
               "ALTER TABLE players DROP COLUMN real_time_left; ALTER TABLE players DROP COLUMN real_time_at;"
               "ALTER TABLE rooms DROP COLUMN turn_started_at; DROP TABLE clock;"
               "ALTER TABLE players DROP COLUMN named_at; ALTER TABLE players DROP COLUMN offered_house;"
               "CREATE TABLE first_games (id INTEGER PRIMARY KEY, player_id INTEGER NOT NULL, language TEXT "
               "NOT NULL,"
               "letters INTEGER NOT NULL, score INTEGER NOT NULL, seconds INTEGER NOT NULL, is_round INTEGER "
               "NOT NULL,"
               "played_at INTEGER NOT NULL, words TEXT NOT NULL);"
               "INSERT INTO first_games SELECT id, player_id, language, letters, score, seconds, is_round, "
               "played_at,"
               "words FROM games;"
               "DROP TABLE games; ALTER TABLE first_games RENAME TO games; PRAGMA user_version = 1");
    server.start();
    // A reply lists the stations in a fixed order whatever was claimed, so guess_x_in_45 is found
    // at index 1 and guess_x_word_in_game at index 4.
    EXPECT_TRUE(holds(claim(ann, "guess_x_in_45"), {{"achievements/1/stage", 1}}));
    EXPECT_TRUE(holds(ann.sendBonuses(1, 0, 0, 0), {{"stones", 1000}})) << "nobody knows what it paid";
    ann.sendGame({.words = {{stop, 12}}});
    EXPECT_TRUE(holds(claim(ann, "guess_x_word_in_game"), {{"achievements/4/stage", 1}}));
}

} // namespace
} // namespace support
