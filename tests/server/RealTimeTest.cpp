/*
 * Checks that the server lets a player claim just as much play as its clock has given them time
 * for, and that honest players still get all they earned. Forged games, long offline spells,
 * second devices, restarts and steps of the clock are played through against a server whose time
 * the tests control. Where a player's letTimePass is emptied, the test moves the clock by hand, so
 * it has to do so before the uploads that need the time. Games are refused by error codes that
 * tell a claim to be sent again later from one that is wrong altogether.
 */
#include "ServerTest.h"
#include "Wire/PlayTimes.h"

#include <algorithm>
#include <cmath>

namespace support {
namespace {

constexpr int secondsPerHour = 60 * 60;

// A hundred words of seven letters, all anagrams of one another, besides a few of four.
TestServer::Words wordsForCheats() {
    // The letters start in sorted order, and next_permutation steps through their arrangements one
    // by one. Seven different letters have 5040 of them, so the hundred words are distinct.
    std::vector<std::string> english{"STOP", "POTS", "WORD"};
    std::string letters = "ACEGIKM";
    for (int count = 0; count < 100; ++count) {
        english.push_back(letters + ": A made-up word.");
        std::next_permutation(letters.begin(), letters.end());
    }
    return {{"en", english}};
}

// Whatever a player uploads may claim no more real time than the server's clock has given them.
class ServerRealTimeTest : public testing::Test {
protected:
    TestPlayer newPlayer(const std::string& nickname) { return TestPlayer::signedIn(server, nickname); }

    // Signed in once more, on a device of its own or with a copy of another's data.
    TestPlayer sameAccount(const TestPlayer& player, const std::string& nickname,
                           const std::string& deviceId) {
        // The login goes by an id made from the nickname, which must therefore be the one that the
        // account was made with. A wrong one shows in the comparison of the user ids.
        TestPlayer another(server.port(), deviceId);
        another.id =
            another
                .signIn("login_by_gp", fmt::format(R"("nickname":"{0}","google_play_id":"id-{0}")", nickname))
                .number("user_id");
        EXPECT_EQ(another.id, player.id);
        another.takesRealTimeOn(server);
        return another;
    }

    // Twenty words in four perfect streaks, which win eight skips: the most that four letters can pay.
    PlayedGame perfectGame() const {
        // Twenty words at ten points make 200, and the four streaks add 50 each.
        return {.score = 400, .words = {{stop, 20}}, .skips = 8, .seconds = 74};
    }
    // A short game that pays nothing, whose upload brings the words of so many perfect games played offline
    // before it.
    PlayedGame afterOfflineGames(int games) const {
        // Five finds are the game's own. For 19 offline games it lists 385 finds of STOP and 19
        // lost POTS.
        return {.score = 50, .words = {{stop, games * 20 + 5}, {pots, 0, games}}};
    }

    // All that an upload could change, put into one table, so that a comparison before and after
    // shows whether a refused claim has left anything behind.
    TestServer::Table balancesAndGames() const {
        return server.sql("SELECT stones, skips, hints, solves FROM players; SELECT count(*) FROM games;"
                          "SELECT * FROM player_words; SELECT * FROM rankings");
    }

    // Stands before the players and the word ids, because members are initialised in the order of
    // their declaration and these need the running server.
    TestServer server{wordsForCheats()};
    TestPlayer ann = newPlayer("Ann");
    TestPlayer bob = newPlayer("Bob");
    const int stop = server.wordId("STOP");
    const int pots = server.wordId("POTS");
    const int word = server.wordId("WORD");
};

TEST_F(ServerRealTimeTest, ANewAccountCannotClaimGamesThatTakeLongerThanItHasExisted) {
    std::vector<PlayedWord> hundredWords;
    // Walks through the same arrangements as the word list above, so each lookup finds a word that
    // the server knows.
    std::string letters = "ACEGIKM";
    for (int count = 0; count < 100; ++count) {
        hundredWords.push_back({server.wordId(letters)});
        std::next_permutation(letters.begin(), letters.end());
    }
    // Ten thousand finds of each of the hundred words make a million, and two skips for each five
    // of them make the 400,000 below.
    std::vector<PlayedWord> huge = hundredWords;
    for (PlayedWord& each : huge) {
        each.guessed = 10'000;
    }
    // As much as the clock and the finds allow.
    const PlayedGame hugeGame{
        .score = 10'000'000, .words = huge, .skips = 400'000, .seconds = 999'999, .letters = 7};
    // A person needs nearly five minutes for a hundred words.
    const PlayedGame modestGame{.score = 4850, .words = hundredWords, .seconds = 19, .letters = 7};
    // Bob and Ann have accounts already; this one is as new as can be, and has had no time on the
    // clock.
    TestPlayer cheat = newPlayer("Cheat");
    cheat.letTimePass = {};
    const TestServer::Table before = balancesAndGames();
    const PlayedGame manyLosses{.words = {{word, 0, 200}}, .seconds = 10};
    // Skips are spent here instead of won: this claim is after the finds, not the score.
    const PlayedGame findsForAStation{.words = {{stop, 5000}, {pots, 5000}}, .skips = -1'000'000};
    // Those that a day's allowance could hold wait on the device until the account has had their time.
    const std::pair<PlayedGame, ErrorCode> cases[]{{hugeGame, ErrorCode::WrongParams},
                                                   {modestGame, ErrorCode::RealTimeShort},
                                                   {manyLosses, ErrorCode::RealTimeShort},
                                                   {findsForAStation, ErrorCode::RealTimeShort}};
    // The same forgery is tried as a game and as a round. The round is refused as wrong in all
    // four cases, even where the game would just have to wait.
    for (const auto& [forged, refusal] : cases) {
        EXPECT_THAT(cheat.sendGame(forged), IsRefused(refusal));
        // The room needs the forgery's number of letters, so that the refusal is not for a
        // mismatch. It is closed again before the next case opens its own.
        const int room = cheat.createRoom(bob.id, forged.letters);
        cheat.startTurn(room, 1);
        EXPECT_THAT(cheat.sendRound(room, 2, forged), IsRefused(ErrorCode::WrongParams));
        cheat.closeRoom(room, false);
    }
    // Eight refused uploads must have changed no balance, game, word or ranking.
    EXPECT_EQ(balancesAndGames(), before);
    // The allowance belongs to the account, so signing in on further devices must not bring a
    // fresh one.
    for (int device = 0; device < 5; ++device) {
        TestPlayer another = sameAccount(cheat, "Cheat", "device " + std::to_string(device));
        another.letTimePass = {};
        EXPECT_THAT(another.sendGame(modestGame), IsRefused(ErrorCode::RealTimeShort))
            << "a new device id adds nothing";
    }

    // The very game that was refused is now paid: 4850 points round down to 48 hundreds, which
    // makes 480 stones.
    server.setTime(server.now() + 3 * 60);
    EXPECT_TRUE(holds(cheat.sendGame(modestGame), {{"stones", 1480}})) << "once the time has passed";
    // Time does not pile up without end: a week of waiting does not cover a million finds, and the
    // refusal is still the final kind.
    server.setTime(server.now() + 7 * secondsPerDay);
    EXPECT_THAT(cheat.sendGame(hugeGame), IsRefused(ErrorCode::WrongParams)) << "not even after a week";
}

TEST_F(ServerRealTimeTest, EveryGameSpendsAtLeastItsCountInAndCurtainHoweverFewWordsItLists) {
    ann.letTimePass = {};
    // Enough of the allowance for one game's count-in and curtain, and not for two.
    server.setTime(server.now() +
                   static_cast<std::time_t>(std::ceil(backend::playTimes::startAndEnd(4) / 2)));
    // The game claims no seconds and lists no words, so that its count-in and curtain are all it
    // can cost. The two keys differ, as otherwise the second upload would pass for the first one
    // sent again.
    PlayedGame empty{.seconds = 0, .uploadKey = "first"};
    EXPECT_EQ(ann.sendGame(empty).error(), 0);
    empty.uploadKey = "second";
    EXPECT_THAT(ann.sendGame(empty), IsRefused(ErrorCode::RealTimeShort));
}

TEST_F(ServerRealTimeTest, ARoundClaimsNoMoreTimeThanItsTurnHasHad) {
    // A day has gone by for the account, so that the refusals below come from the turn's own time
    // and not from a short allowance.
    server.setTime(server.now() + secondsPerDay);
    ann.letTimePass = {};
    const int room = ann.createRoom(bob.id);
    ann.startTurn(room, 1);
    // The turn has only just begun, and the round claims 74 seconds.
    EXPECT_THAT(ann.sendRound(room, 2, perfectGame()), IsRefused(ErrorCode::WrongParams));
    server.setTime(server.now() + 60);
    EXPECT_THAT(ann.sendRound(room, 2, perfectGame()), IsRefused(ErrorCode::WrongParams))
        << "twenty words take more than a minute besides the clock";
    // Three minutes after the start of the turn, the same round is accepted. The refusals before
    // have not used up the turn.
    server.setTime(server.now() + 2 * 60);
    EXPECT_TRUE(holds(ann.sendRound(room, 2, perfectGame()), {{"rejected", 0}}));
}

TEST_F(ServerRealTimeTest, AStepOfTheClockGivesNobodyTime) {
    // Bob's requests make the server notice the clock at each setting. Without them, the two steps
    // would cancel out unseen.
    const auto putForwardAndRight = [&] {
        server.stepClock(secondsPerHour);
        bob.stones();
        server.stepClock(-secondsPerHour);
        bob.stones();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"an hour ahead, and put right", putForwardAndRight},
        {"twice",
         [&] {
             putForwardAndRight();
             putForwardAndRight();
         }},
        {"twelve hours back", [&] { server.stepClock(-12 * secondsPerHour); }},
        {"an hour ahead, and put right across a restart",
         [&] {
             server.stepClock(secondsPerHour);
             bob.stones();
             server.stop();
             server.stepClock(-secondsPerHour);
             server.start();
         }},
    };
    for (const auto& [name, stepClock] : cases) {
        SCOPED_TRACE(name);
        const std::string index = std::to_string(&name - &cases.front().first);
        // One player signs up before the step and one after it, so that neither an existing
        // allowance nor a new one can gain from the change.
        TestPlayer idle = newPlayer("Idle " + index);
        stepClock();
        TestPlayer newcomer = newPlayer("Newcomer " + index);
        for (TestPlayer* player : {&idle, &newcomer}) {
            // With no time let pass for the upload, a perfect game would be affordable only if the
            // step had been counted as time.
            player->letTimePass = {};
            EXPECT_THAT(player->sendGame(perfectGame()), IsRefused(ErrorCode::RealTimeShort)) << player->id;
        }
    }
}

TEST_F(ServerRealTimeTest, EveryHonestWayOfPlayingIsPaidInFull) {
    // A way of playing, the number of games it stores and how many of them are perfect ones. These
    // differ where a game that pays nothing brings the words of offline games.
    struct Case {
        const char* name;
        std::function<void(TestPlayer&, const std::string& nickname)> play;
        int games = 20;
        int perfectGames = 20;
    };
    const PlayedGame game = perfectGame();
    const std::vector<Case> cases{
        {"twenty games offline, uploaded one after the other",
         [&](TestPlayer& player, const std::string&) {
             // The time of all twenty games passes first, and then they come in a row with no time
             // between them.
             server.letTimePass(20 * game.realSeconds());
             player.letTimePass = {};
             for (int count = 0; count < 20; ++count) {
                 EXPECT_EQ(player.sendGame(game).error(), 0) << count;
             }
         }},
        {"nineteen games offline, whose words come with the twentieth",
         [&](TestPlayer& player, const std::string&) {
             // Time passes for nineteen games, whose words arrive in one upload. Nineteen perfect
             // games follow, which makes 20 stored and 19 paid.
             server.letTimePass(19 * game.realSeconds());
             EXPECT_EQ(player.sendGame(afterOfflineGames(19)).error(), 0);
             for (int count = 1; count < 20; ++count) {
                 EXPECT_EQ(player.sendGame(game).error(), 0) << "and the next games";
             }
         },
         20, 19},
        {"a game paused for minutes",
         [&](TestPlayer& player, const std::string&) {
             for (int count = 0; count < 20; ++count) {
                 // A pause takes far more time than the game claims, which must not count against
                 // it.
                 server.letTimePass(5 * 60);
                 EXPECT_EQ(player.sendGame(game).error(), 0);
             }
         }},
        {"two devices at once",
         [&](TestPlayer& player, const std::string& nickname) {
             TestPlayer tablet = sameAccount(player, nickname, "tablet");
             for (TestPlayer* device : {&player, &tablet}) {
                 device->letTimePass = {};
             }
             // The clock moves by one game while both devices upload one, so an account has to be
             // granted twice the time that passes.
             for (int count = 0; count < 10; ++count) {
                 server.letTimePass(game.realSeconds());
                 EXPECT_EQ(player.sendGame(game).error(), 0);
                 EXPECT_EQ(tablet.sendGame(game).error(), 0);
             }
         }},
        {"a restored copy of the data folder, which played offline while the original uploaded",
         [&](TestPlayer& player, const std::string& nickname) {
             // The copy has the original's device id too, so the server cannot tell the two apart
             // by it.
             TestPlayer copy = sameAccount(player, nickname, player.deviceId);
             copy.letTimePass = {};
             // The copy plays one game more meanwhile, and uploads right after the original.
             server.letTimePass(game.realSeconds());
             for (int count = 0; count < 10; ++count) {
                 EXPECT_EQ(player.sendGame(game).error(), 0);
             }
             // Ten games like the original's and one more. The upload itself pays nothing, so 11
             // games are stored and 10 paid.
             EXPECT_EQ(copy.sendGame(afterOfflineGames(11)).error(), 0);
         },
         11, 10},
        {"a server clock put back by three hours while others play, and games offline meanwhile",
         [&](TestPlayer& player, const std::string&) {
             // One game before the offline spell, one upload with the words of eighteen, and
             // eighteen more after it make 20 games, of which 19 are perfect.
             EXPECT_EQ(player.sendGame(game).error(), 0);
             server.letTimePass(9 * game.realSeconds());
             server.setTime(server.now() - 3 * secondsPerHour);
             // A request by another player lets the server notice that its clock went back in the
             // middle of the spell. The time before and after it must both still count.
             bob.stones();
             server.letTimePass(9 * game.realSeconds());
             EXPECT_EQ(player.sendGame(afterOfflineGames(18)).error(), 0);
             for (int count = 2; count < 20; ++count) {
                 EXPECT_EQ(player.sendGame(game).error(), 0) << count;
             }
         },
         20, 19},
        {"a restart of the server with its clock put back meanwhile",
         [&](TestPlayer& player, const std::string&) {
             for (int count = 0; count < 20; ++count) {
                 // Halfway through, the server comes back with an earlier time than it had when it
                 // stopped.
                 if (count == 10) {
                     server.stop();
                     server.stepClock(-3 * secondsPerHour);
                     server.start();
                 }
                 EXPECT_EQ(player.sendGame(game).error(), 0) << count;
             }
         }},
        {"twenty games offline while the server was down",
         [&](TestPlayer& player, const std::string&) {
             server.stop();
             // Half the time of twenty games is enough, as time counts double. The extra second
             // makes up for the fraction that the cast drops.
             server.setTime(server.now() + 10 * static_cast<std::time_t>(game.realSeconds()) + 1);
             server.start();
             player.letTimePass = {};
             for (int count = 0; count < 20; ++count) {
                 EXPECT_EQ(player.sendGame(game).error(), 0) << count;
             }
         }},
    };
    for (const Case& honest : cases) {
        SCOPED_TRACE(honest.name);
        const std::string nickname = "Player " + std::to_string(&honest - cases.data());
        // A new account for each case, so that no time left over from one can help the next.
        TestPlayer player = newPlayer(nickname);
        const int stones = player.stones();
        honest.play(player, nickname);
        const int games = static_cast<int>(
            server.number(fmt::format("SELECT count(*) FROM games WHERE player_id = {}", player.id)));
        EXPECT_EQ(games, honest.games);
        // Twenty perfect games must bring 800 stones, and nineteen 760.
        EXPECT_EQ(player.stones(), stones + honest.perfectGames * 40) << "ten stones for each hundred points";
    }
}

TEST_F(ServerRealTimeTest, TheFortyFiveSecondRunGoesOnFromGameToGame) {
    struct Case {
        const char* name;
        std::function<void(TestPlayer&)> play;
        bool isShown;
    };
    // Six finds in thirty seconds: too few for the station alone, enough with six more.
    const auto sixWords = [&](int seconds) { return PlayedGame{.words = {{stop, 6}}, .seconds = seconds}; };
    // The run is put together from different uploads: two games, one game with the words of
    // another, a game and a round, and two games with one between them that has no finds. The last
    // case shows that six finds alone do not suffice.
    const std::vector<Case> cases{
        {"six words, play again, six more",
         [&](TestPlayer& player) {
             player.sendGame(sixWords(30));
             player.sendGame(sixWords(30));
         },
         true},
        {"an offline game, whose words come with the next",
         [&](TestPlayer& player) {
             player.sendGame({.words = {{stop, 6}, {pots, 6}}, .seconds = 30});
         },
         true},
        {"a game and the next round",
         [&](TestPlayer& player) {
             player.sendGame(sixWords(30));
             const int room = player.createRoom(bob.id);
             player.startTurn(room, 1);
             player.sendRound(room, 2, sixWords(30));
         },
         true},
        {"six words, a long game without any, six more: the window holds the times of finds alone",
         [&](TestPlayer& player) {
             player.sendGame(sixWords(30));
             player.sendGame({.words = {{word, 0, 1}}, .seconds = 60});
             player.sendGame(sixWords(30));
         },
         true},
        {"six words, and none before", [&](TestPlayer& player) { player.sendGame(sixWords(30)); }, false},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.name);
        TestPlayer player = newPlayer(std::string("Player ") + std::to_string(&run - cases.data()));
        run.play(player);
        // The game reports one station that the records show, or not, and one that they do.
        const ServerReply reply =
            player.send("send_achievements", R"("achievement_names":["guess_x_in_45","guess_word_x"])");
        // A station that the records do not show stays at stage 0, while the other one in the same
        // request still rises. The request as a whole is not refused.
        EXPECT_TRUE(
            holds(reply, {{"achievements/1/stage", run.isShown ? 1 : 0}, {"achievements/2/stage", 1}}));
    }
}

// The claim is the same both times, and only the records behind it change. The nine finds leave
// the station at index 4 where it was; after a game of ten it rises. The station at index 3,
// reached before, does not rise a second time.
TEST_F(ServerRealTimeTest, AStationThatTheRecordsDoNotShowRisesOnceTheyDo) {
    const auto claim = [&] {
        return ann.send("send_achievements", R"("achievement_names":["guess_x_word_in_game","guess_dict"])");
    };
    ann.sendGame({.words = {{stop, 9}}});
    EXPECT_TRUE(holds(claim(), {{"achievements/3/stage", 1}, {"achievements/4/stage", 0}}));
    ann.sendGame({.words = {{stop, 10}}});
    EXPECT_TRUE(holds(claim(), {{"achievements/3/stage", 1}, {"achievements/4/stage", 1}}));
}

TEST_F(ServerRealTimeTest, ADatabaseOfTheSecondVersionGivesItsPlayersAFullAllowance) {
    ann.sendGame(perfectGame());
    server.stop();
    // Takes the database back by dropping what came later, restoring the old devices table and
    // setting the version number, which tells the next start where to begin its upgrade. The
    // server has to be stopped for this.
    server.sql(withoutSeventhVersion +
               "ALTER TABLE players DROP COLUMN real_time_left; ALTER TABLE players DROP COLUMN real_time_at;"
               "ALTER TABLE rooms DROP COLUMN turn_started_at; DROP TABLE clock;"
               "DROP TABLE upload_keys; DROP TABLE owed_replays;"
               "ALTER TABLE players DROP COLUMN named_at; ALTER TABLE players DROP COLUMN offered_house;"
               "CREATE TABLE devices (hash TEXT PRIMARY KEY, uploaded_at INTEGER NOT NULL) WITHOUT ROWID;"
               "PRAGMA user_version = 2");
    server.start();
    ann.letTimePass = {};
    PlayedGame afterAnOfflineDay = perfectGame();
    // Ten thousand finds need hours of play, and no time is let pass for them. Only a full
    // allowance can cover the upload.
    afterAnOfflineDay.words = {{stop, 10'000}};
    EXPECT_EQ(ann.sendGame(afterAnOfflineDay).error(), 0);
    // The upgrade also has to remove the table that is no longer used.
    EXPECT_EQ(server.number("SELECT count(*) FROM sqlite_schema WHERE name = 'devices'"), 0);
}

TEST_F(ServerRealTimeTest, ADatabaseOfTheSeventhVersionCountsTheTimeSinceItsLastRequest) {
    server.stop();
    server.sql(withoutEighthVersion + "PRAGMA user_version = 7");
    const PlayedGame game = perfectGame();
    // The clock moves while the server is down, by half the time of the twenty games below and a
    // second for the fraction.
    server.setTime(server.now() + 10 * static_cast<std::time_t>(game.realSeconds()) + 1);
    server.start();
    ann.letTimePass = {};
    for (int count = 0; count < 20; ++count) {
        EXPECT_EQ(ann.sendGame(game).error(), 0) << count;
    }
    // The upload that a full allowance covered in the test before is refused here. So this upgrade
    // grants the time that has passed, and not a full allowance.
    PlayedGame afterAnOfflineDay = game;
    afterAnOfflineDay.words = {{stop, 10'000}};
    EXPECT_THAT(ann.sendGame(afterAnOfflineDay), IsRefused(ErrorCode::RealTimeShort));
}

} // namespace
} // namespace support
