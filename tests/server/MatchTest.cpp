/*
 * Plays matches between two players, or one player and the house, and checks stages, offers, seeds
 * and stones along the way. A match has three rounds: a player starts a turn at one stage and
 * uploads its round with the next, and both scores of a round decide it. The fixture opens a room
 * from Ann to Bob, and its helpers play single turns or a whole match in that room. Tests of
 * refused moves compare gameState before and after, so what a visit itself changes has to happen
 * before the snapshot. Others rewrite the database or move the server's clock to reach old
 * schemas, expired rooms and absent players.
 */
#include "ServerTest.h"
#include "storage/Players.h"
#include "storage/Rooms.h"

#include <algorithm>
#include <chrono>

using testing::ElementsAre;

namespace support {
namespace {

// Ann sends and Bob receives.
class ServerMatchTest : public ServerTest {
protected:
    // What the player's only row in the lobby offers.
    static std::string offerTo(TestPlayer& player) {
        // Joins the names of all flags that are set, so two offers at once give a combined string
        // that matches no expected one. The size is checked first because an empty lobby has no
        // games/0 to read.
        const ServerReply lobby = player.lobby();
        std::string offers = lobby.size("invites") > 0 ? "invite" : "";
        for (const std::string flag : {"play_turn", "play_again", "waiting", "skip", "finish"}) {
            offers += lobby.size("games") > 0 && lobby.number("games/0/" + flag) == 1 ? flag : "";
        }
        return offers;
    }

    // Ann's offer stands before the slash and Bob's after it; a lone slash means that neither is
    // shown anything.
    std::string offers() { return offerTo(ann) + "/" + offerTo(bob); }

    // Starts a turn in the current room and uploads its round, expecting both to be accepted. The
    // reply to the upload is returned for further checks.
    ServerReply play(TestPlayer& player, int startStage, int endStage, int score) {
        EXPECT_TRUE(holds(player.startTurn(room, startStage), {{"rejected", 0}, {"stage", startStage}}));
        const ServerReply reply = player.sendRound(room, endStage, scoring(score));
        EXPECT_TRUE(holds(reply, {{"rejected", 0}}));
        return reply;
    }

    // Does not check the reply, since tests use it both for re-challenges that succeed and for
    // those to be refused.
    static ServerReply rechallenge(TestPlayer& player, int rivalId) {
        return player.send("create_multiplayer_game",
                           R"("rival_id":{},"language":"en","letters":4,"rechallenge":1,"friend":0)",
                           rivalId);
    }

    // The scores are in the order of the turns. Returns the reply to the last.
    ServerReply playMatch(const std::array<int, 6>& scores) {
        // The first turn of a round alternates: Ann opens the first and third rounds, Bob the
        // second. Stages 3 and 8, where a player may replay, are passed over.
        play(ann, 1, 2, scores[0]);
        play(bob, 4, 5, scores[1]);
        play(bob, 6, 7, scores[2]);
        play(ann, 9, 10, scores[3]);
        play(ann, 11, 12, scores[4]);
        return play(bob, 13, 14, scores[5]);
    }

    // Four letters, no re-challenge, with a friend. It is created for each test after the base
    // class has set up the players, and it is not const because tests put other rooms in its
    // place.
    int room = ann.createRoom(bob.id, 4, false, true);
};

TEST_F(ServerMatchTest, GoesThroughEveryStageAndTheStonesAddUp) {
    // Marks a turn that is started and then given up; its upload is an empty game.
    constexpr int skip = -1;
    struct Step {
        TestPlayer& player;
        int startStage;
        std::string offersMeanwhile;
        int score;
        int endStage;
        std::string offersAfter;
        int stonesAfter;
    };
    // A stake is paid with a player's first start, and each replay costs 20: Ann goes from 1000 to
    // 900, 880 and 860. The best score of a round counts, so her 80 beats Bob's 70 although she
    // replays with 10 afterwards. Bob takes the other two rounds and the pot of 200, which lifts
    // him from 880 to 1080.
    const std::vector<Step> steps{
        {ann, 1, "skip/", 30, 2, "play_again/invite", 900},
        {ann, 3, "play_again/invite", 80, 3, "play_again/invite", 880},
        {ann, 3, "play_again/invite", 10, 3, "play_again/invite", 860},
        {bob, 4, "waiting/skip", 70, 5, "waiting/play_turn", 900},
        {bob, 6, "waiting/skip", 20, 7, "play_turn/play_again", 900},
        {bob, 8, "play_turn/play_again", 40, 8, "play_turn/play_again", 880},
        {ann, 9, "skip/waiting", skip, 10, "play_turn/waiting", 860},
        {ann, 11, "skip/waiting", 50, 12, "waiting/play_turn", 860},
        {bob, 13, "waiting/skip", 60, 14, "finish/finish", 1080},
    };
    // Bob sees nothing of the challenge until Ann has played her first round.
    EXPECT_EQ(offers(), "play_turn/");
    std::vector<int> seeds;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.startStage);
        const ServerReply started = step.player.startTurn(room, step.startStage);
        ASSERT_TRUE(holds(started, {{"rejected", 0}, {"stage", step.startStage}}));
        seeds.push_back(started.number("seed"));
        // Read between start and upload, to see what the lobby shows while a turn is open.
        EXPECT_EQ(offers(), step.offersMeanwhile);
        const PlayedGame game = step.score == skip ? PlayedGame{} : scoring(step.score);
        // The last upload asks for stage 14 but decides the match, and the stage then names the
        // winner: 15 for the creator, 16 for the rival, who wins here.
        ASSERT_TRUE(holds(step.player.sendRound(room, step.endStage, game),
                          {{"rejected", 0},
                           {"stage", step.endStage == 14 ? 16 : step.endStage},
                           {"stones", step.stonesAfter},
                           {"bet", 100}}));
        EXPECT_EQ(offers(), step.offersAfter);
    }
    // The first four turns, replays included, belong to round one, the next three to round two and
    // the last two to round three. Within a round both players get the same seed, or they would
    // not play the same game.
    const int first = seeds[0], second = seeds[4], third = seeds[7];
    EXPECT_THAT(seeds, ElementsAre(first, first, first, first, second, second, second, third, third));
    EXPECT_EQ(std::set({first, second, third}).size(), 3u);

    // Closing a finished match removes it from the closer's lobby only, so Bob can still finish
    // his side. Its result stays readable for both.
    EXPECT_TRUE(holds(ann.closeRoom(room, true), {{"is_finish", 1}, {"stones", 860}}));
    EXPECT_EQ(offers(), "/finish");
    EXPECT_TRUE(holds(bob.closeRoom(room, true), {{"stones", 1080}}));
    // Each player sees the rounds from their own side, 1 for won and 2 for lost, so the two
    // answers mirror each other.
    EXPECT_TRUE(holds(ann.roomInfo(room),
                      {{"is_creator", 1}, {"enemyId", bob.id}, {"round1", 1}, {"round2", 2}, {"round3", 2}}));
    EXPECT_TRUE(holds(bob.roomInfo(room),
                      {{"is_creator", 0}, {"enemyId", ann.id}, {"round1", 2}, {"round2", 1}, {"round3", 1}}));
    EXPECT_EQ(server.number("SELECT count(*) FROM games"), 8) << "a skipped turn is no game";
}

TEST_F(ServerMatchTest, ATiedRoundGoesToWhoeverPlayedItFirst) {
    // The reply is Bob's, so rounds one and three, which Ann opened, read 2 and the second reads
    // 1. Ann gets the pot: 900 + 200 = 1100.
    EXPECT_TRUE(holds(playMatch({10, 10, 10, 10, 10, 10}),
                      {{"stage", 15}, {"round1", 2}, {"round2", 1}, {"round3", 2}, {"mp_wins", 0}}));
    EXPECT_EQ(ann.stones(), 1100);
}

TEST_F(ServerMatchTest, MovesOutOfTurnAreRejectedAndChangeNothing) {
    // Even the time that a game takes would change when the players were last seen, so it passes only before
    // the moves that count.
    ann.letTimePass = {};
    bob.letTimePass = {};
    // A rejected move is a regular answer with a flag, not an error, and must leave the stored
    // state as it was.
    const auto expectRejected = [&](const std::function<ServerReply()>& move) {
        const TestServer::Table before = gameState();
        EXPECT_TRUE(holds(move(), {{"rejected", 1}}));
        EXPECT_EQ(gameState(), before);
    };
    expectRejected([&] { return ann.sendRound(room, 2, scoring(50)); });
    expectRejected([&] { return ann.startTurn(room, 11); });
    expectRejected([&] { return bob.startTurn(room, 4); });
    // The stage in the reply is what counts: a start that names stage 2 opens the turn at stage 1.
    EXPECT_TRUE(holds(ann.startTurn(room, 2), {{"rejected", 0}, {"stage", 1}}));
    expectRejected([&] { return ann.startTurn(room, 1); });
    expectRejected([&] { return ann.sendRound(room, 14, scoring(50)); });
    expectRejected([&] { return bob.sendRound(room, 2, scoring(50)); });
    // An empty round is held to its turn's seed as well when it names one, and 0 is not the seed
    // of this turn.
    expectRejected([&] {
        return ann.send(
            "send_multiplayer_game",
            R"("room_id":{},"go_to_stage":2,"seed":0,"language":"en","letters":4,"score":0,"time":0,)"
            R"("bonus_skip_count":0,"bonus_hint_count":0,"bonus_solve_count":0,"words_json":[])",
            room);
    });
    // Closing a match as finished while it is still going on is an error, unlike the moves above.
    EXPECT_THAT(ann.closeRoom(room, true), IsRefused(ErrorCode::WrongParams));
    // The round takes its time, and both players are seen after it.
    server.setTime(server.now() + 60);
    ann.sendRound(room, 2, scoring(50));
    // Any request would do here: it lets Bob be seen at the new time before the next snapshot.
    bob.stones();
    expectRejected([&] { return ann.sendRound(room, 3, scoring(90)); });

    // One stone short of the stake of 100, so Bob cannot start.
    server.sql("UPDATE players SET stones = 99 WHERE nickname = 'Bob'");
    expectRejected([&] { return bob.startTurn(room, 4); });
    // The uploaded game entitles Bob to one stone, which brings him to exactly 100, just enough
    // for the stake.
    bob.sendGame(scoring(10));
    bob.sendBonuses(1, 0, 0, 0);
    // Ann opens a replay and pays 20 for it before Bob starts, which takes her from 900 to 880.
    ann.startTurn(room, 3);
    const int replayed = ann.stones();
    EXPECT_TRUE(holds(bob.startTurn(room, 4), {{"rejected", 0}}));
    // The overtaken replay cannot count, so its cost goes back, once.
    EXPECT_TRUE(holds(ann.sendRound(room, 3, scoring(90)), {{"rejected", 1}, {"stones", replayed + 20}}));
    // Sending it again returns no second 20.
    expectRejected([&] { return ann.sendRound(room, 3, scoring(90)); });
    expectRejected([&] { return ann.sendRound(room, 5, scoring(90)); });
}

TEST_F(ServerMatchTest, ARoundSentAgainUnderAnotherTokenGetsItsAnswerAndChangesNothing) {
    ann.startTurn(room, 1);
    PlayedGame round = scoring(50);
    // The key marks the upload, so that the server can tell a round sent again from a new one.
    round.uploadKey = "round-1";
    ASSERT_TRUE(holds(ann.sendRound(room, 2, round), {{"rejected", 0}, {"stage", 2}}));
    ann.startTurn(room, 3);
    // Bob's start overtakes Ann's open replay, so her upload is rejected and its cost goes back.
    bob.startTurn(room, 4);
    round.uploadKey = "replay";
    const ServerReply overtaken = ann.sendRound(room, 3, round);
    ASSERT_TRUE(holds(overtaken, {{"rejected", 1}}));
    // Of the players, what an upload can change: not when they were last active.
    const auto paid = [&] {
        return server.sql(
            "SELECT stones, skips, hints, solves, real_time_left FROM players; SELECT * FROM games;"
            "SELECT * FROM rooms; SELECT * FROM rankings; SELECT * FROM owed_replays");
    };
    const TestServer::Table before = paid();
    // Plays on as Ann under a token of its own, as after a restart of her game.
    TestPlayer restarted = newPlayer("Ann");
    for (const std::string key : {"round-1", "replay"}) {
        round.uploadKey = key;
        // Each key gets its first verdict again, accepted for the round and rejected for the
        // replay, with the present number of stones. Equal stones also show that the replay's cost
        // is not returned twice.
        EXPECT_TRUE(holds(restarted.sendRound(room, key == "replay" ? 3 : 2, round),
                          {{"rejected", key == "replay"}, {"stones", overtaken.number("stones")}}));
    }
    EXPECT_EQ(paid(), before);
}

TEST_F(ServerMatchTest, TheKeyOfAnotherUploadIsNoRoundOfATurnNeverStarted) {
    PlayedGame single = scoring(50);
    single.uploadKey = "single";
    ann.sendGame(single);
    ann.startTurn(room, 1);
    PlayedGame round = scoring(50);
    round.uploadKey = "round";
    ASSERT_TRUE(holds(ann.sendRound(room, 2, round), {{"rejected", 0}}));
    const int other = ann.createRoom(bob.id);
    // Even the time that a game takes would change when Ann was last seen.
    ann.letTimePass = {};
    const TestServer::Table before = gameState();
    // The first key belongs to a single game and the second to a round in a different room.
    // Neither may pass for an answer given before, and as no turn is open for these uploads, they
    // are rejected without a game.
    for (const auto& [key, inRoom, stage] : {std::tuple{"single", room, 3}, {"round", other, 2}}) {
        PlayedGame again = scoring(50);
        again.uploadKey = key;
        EXPECT_TRUE(holds(ann.sendRound(inRoom, stage, again), {{"rejected", 1}, {"game_id", 0}})) << key;
    }
    EXPECT_EQ(gameState(), before);
}

TEST_F(ServerMatchTest, ADatabaseOfTheFifthVersionAnswersItsKeysAsBeforeAndLetsItsRoomsGoInTime) {
    ann.startTurn(room, 1);
    PlayedGame round = scoring(50);
    round.uploadKey = "round";
    ASSERT_TRUE(holds(ann.sendRound(room, 2, round), {{"rejected", 0}}));
    const int unstarted = ann.createRoom(bob.id);
    server.stop();
    // The newest version is undone first, then the ones below it. The index goes before the
    // columns, since SQLite drops no column that an index still uses.
    server.sql(withoutEighthVersion + withoutSeventhVersion +
               "DROP INDEX upload_keys_by_age; ALTER TABLE upload_keys DROP COLUMN kept_at;"
               "ALTER TABLE upload_keys DROP COLUMN room_id; PRAGMA user_version = 5");
    server.start();
    ann.letTimePass = {};
    const TestServer::Table before = gameState();
    // The key has lost its room in the old schema, but the resend still gets the answer of the
    // first upload.
    EXPECT_TRUE(holds(ann.sendRound(room, 2, round), {{"rejected", 0}, {"stage", 2}}));
    EXPECT_EQ(gameState(), before);
    const long long seen = server.number("SELECT seen FROM clock");
    // A key from before the column existed gets the time the server last saw, so its age counts
    // from there.
    EXPECT_EQ(server.number("SELECT kept_at FROM upload_keys"), seen);
    EXPECT_EQ(bob.lobby().size("invites"), 1);
    // A minute past the limit the unstarted room is gone, while the one that was played stays in
    // Ann's lobby.
    server.setTime(seen + server::Rooms::unstartedSeconds + 60);
    EXPECT_EQ(ann.lobby().size("games"), 1);
    EXPECT_THAT(ann.roomInfo(unstarted), IsRefused(ErrorCode::WrongParams));
}

TEST_F(ServerMatchTest, APlayerHasAFewChallengesThatNobodyHasStartedAndEachGoesAfterADay) {
    const auto challenge = [&](TestPlayer& player) {
        return player.send("create_multiplayer_game",
                           R"("rival_id":{},"language":"en","letters":4,"rechallenge":0,"friend":0)",
                           player.id == bob.id ? ann.id : bob.id);
    };
    std::vector<int> rooms{room};
    // The fixture's room counts as the first, so four more fill the limit of five.
    for (int more = 1; more < 5; ++more) {
        rooms.push_back(challenge(ann).number("room_id"));
    }
    const TestServer::Table before = gameState();
    EXPECT_THAT(challenge(ann), IsRefused(ErrorCode::TooManyChallenges));
    EXPECT_EQ(gameState(), before);
    EXPECT_EQ(challenge(bob).error(), 0) << "each player has their own";
    // Starting one takes it off the count, which makes way for another. Ann then has six rooms,
    // five of them unstarted.
    play(ann, 1, 2, 10);
    rooms.push_back(challenge(ann).number("room_id"));
    EXPECT_EQ(ann.lobby().size("games"), 6);

    TestPlayer cat = newPlayer("Cat");
    // Rooms of someone who does not return, to show below how such rooms are cleared away.
    for (int each = 0; each < 5; ++each) {
        challenge(cat);
    }
    const std::time_t made = server.now();
    // One minute before the limit all rooms are still there; one minute after it only the started
    // one is.
    server.setTime(made + server::Rooms::unstartedSeconds - 60);
    EXPECT_EQ(ann.lobby().size("games"), 6);
    server.setTime(made + server::Rooms::unstartedSeconds + 60);
    EXPECT_TRUE(holds(ann.lobby(), {{"games/0/room_id", room}})) << "the one that was started stays";
    EXPECT_EQ(ann.lobby().size("games"), 1);
    EXPECT_THAT(ann.startTurn(rooms[1], 1), IsRefused(ErrorCode::WrongParams));
    const std::string others = "SELECT count(*) FROM rooms WHERE sender_id <> " + std::to_string(ann.id);
    // One room of Bob's and five of Cat's have expired as well, but their rows are still stored.
    EXPECT_EQ(server.number(others), 6);
    challenge(ann);
    // One new room takes two of the six expired ones with it, so the clearing is spread over many
    // requests.
    EXPECT_EQ(server.number(others), 4) << "a few of those who do not come back go with each new room";
    // Only the started room has cost its stake; a challenge is free until then.
    EXPECT_EQ(ann.stones(), 900);
}

TEST_F(ServerMatchTest, TheLobbyTakesNoLongerForRoomsThatItDoesNotShow) {
    // Takes the median of nine requests, the fifth after sorting, so that a single slow one does
    // not decide the result.
    const auto lobbyMilliseconds = [&] {
        std::vector<double> times;
        for (int count = 0; count < 9; ++count) {
            const auto start = std::chrono::steady_clock::now();
            bob.lobby();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    play(ann, 1, 2, 10);
    const double shown = lobbyMilliseconds();
    // Twenty thousand unstarted rooms against Bob, of many senders.
    server.sql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO rooms (sender_id, receiver_id, language, letters, seed1, seed2, seed3, created_at) "
        "SELECT " +
        std::to_string(ann.id) + ", " + std::to_string(bob.id) + ", 'en', 4, i, i, i, " +
        std::to_string(server.now()) + " FROM n");
    EXPECT_EQ(bob.lobby().size("invites"), 1);
    // Leaves wide room for noise: with 1 ms before, up to 6 ms pass, whereas time that grew with
    // the twenty thousand rooms should stand out.
    EXPECT_LT(lobbyMilliseconds(), 4 * shown + 2);
}

TEST_F(ServerMatchTest, EachWordLengthHasItsStakeAndReplayCost) {
    // The cost is the stake and one replay together, 230 for five letters, so 770 of 1000 stones
    // remain. Each length gets a new player with a full purse.
    for (const auto& [letters, cost] : {std::pair{5, 230}, {6, 450}, {7, 880}}) {
        TestPlayer player = newPlayer("Player" + std::to_string(letters));
        const int own = player.createRoom(bob.id, letters);
        player.startTurn(own, 1);
        player.sendRound(own, 2, {.letters = letters});
        player.startTurn(own, 3);
        EXPECT_EQ(player.stones(), 1000 - cost);
    }
}

TEST_F(ServerMatchTest, AnEarlyCancelReturnsTheStakeAndALateOneForfeits) {
    // Until Bob has started, either player may call the match off. Only Ann has paid by then, so
    // both end at 1000 whoever cancels.
    for (TestPlayer* canceller : {&ann, &bob}) {
        play(ann, 1, 2, 10);
        EXPECT_TRUE(holds(canceller->closeRoom(room, false), {{"is_finish", 0}, {"stones", 1000}}));
        EXPECT_EQ(ann.stones(), 1000);
        EXPECT_EQ(offers(), "/");
        room = ann.createRoom(bob.id);
    }
    play(ann, 1, 2, 10);
    // With his stake paid, Bob is in the match, and leaving now costs Ann hers.
    bob.startTurn(room, 4);
    EXPECT_TRUE(holds(ann.closeRoom(room, false), {{"stones", 900}}));
    EXPECT_EQ(offers(), "/finish");
    // His open round comes too late to count, but the reply already tells him of the win: stage
    // 16.
    EXPECT_TRUE(holds(bob.sendRound(room, 5, scoring(10)), {{"rejected", 1}, {"stage", 16}, {"mp_wins", 1}}));
    // Closing twice must not pay twice. Bob ends with 1000 - 100 + 200 = 1100.
    ann.closeRoom(room, false);
    EXPECT_TRUE(holds(bob.closeRoom(room, false), {{"stones", 1100}})) << "paid once, and kept";
}

TEST_F(ServerMatchTest, AMatchWithAFriendCountsForBothOnceEachHasPlayedOrItIsDecided) {
    // Both counts in one result, Ann's and Bob's, so a match counted for just one of them would
    // show.
    const auto friendMatches = [&] {
        return server.sql("SELECT friend_matches FROM players WHERE nickname IN ('Ann', 'Bob') ORDER BY id");
    };
    const TestServer::Table none{{"0"}, {"0"}};
    struct Course {
        std::string name;
        std::function<void()> play;
        TestServer::Table counted;
    };
    // The count moves when Bob's first round is in or when a match he has started is forfeited;
    // his start alone is not enough.
    const std::vector<Course> courses{
        {"called off before Bob started",
         [&] {
             ann.startTurn(room, 1);
             ann.closeRoom(room, false);
         },
         none},
        {"called off after Ann's round",
         [&] {
             play(ann, 1, 2, 10);
             bob.closeRoom(room, false);
         },
         none},
        {"Bob started and has not played",
         [&] {
             play(ann, 1, 2, 10);
             bob.startTurn(room, 4);
         },
         none},
        {"both played",
         [&] {
             play(ann, 1, 2, 10);
             play(bob, 4, 5, 20);
         },
         {{"1"}, {"1"}}},
        {"forfeited once Bob had started",
         [&] {
             play(ann, 1, 2, 10);
             bob.startTurn(room, 4);
             ann.closeRoom(room, false);
         },
         {{"1"}, {"1"}}},
        {"played to the end",
         [&] {
             playMatch({10, 20, 20, 10, 10, 20});
         },
         {{"1"}, {"1"}}},
    };
    for (const Course& course : courses) {
        SCOPED_TRACE(course.name);
        server.sql("UPDATE players SET friend_matches = 0");
        // The courses use the room member when they run, so they play in the one assigned here and
        // not in that of the course before.
        room = ann.createRoom(bob.id, 4, false, true);
        course.play();
        EXPECT_EQ(friendMatches(), course.counted);
    }
}

TEST_F(ServerMatchTest, EachOfTheTwoMayRechallengeOnceForFreeAfterAFinishedMatch) {
    const auto expectRefused = [&](TestPlayer& player, int rivalId) {
        const TestServer::Table before = gameState();
        EXPECT_THAT(rechallenge(player, rivalId), IsRefused(ErrorCode::WrongParams));
        EXPECT_EQ(gameState(), before);
    };
    expectRefused(ann, bob.id);
    // Bob wins every round 20 to 10, which leaves him with 1100 stones and Ann with 900.
    EXPECT_TRUE(holds(playMatch({10, 20, 20, 10, 10, 20}), {{"mp_wins", 1}, {"friendgames_count", 1}}));
    // The right holds only against the rival of the finished match.
    expectRefused(ann, newPlayer("Cat").id);

    const int before = ann.stones();
    room = rechallenge(ann, bob.id).number("room_id");
    EXPECT_TRUE(holds(ann.post(ann.lastRequest()), {{"room_id", room}})) << "a resend claims nothing more";
    // Ann's stones do not change with her first turn, where a usual match would take the stake.
    EXPECT_TRUE(holds(play(ann, 1, 2, 10), {{"stones", before}, {"rechallenge_count", 1}}));
    // The one free re-challenge is used up, though Bob still has his own.
    expectRefused(ann, bob.id);
    const int bobs = rechallenge(bob, ann.id).number("room_id");
    EXPECT_TRUE(holds(bob.startTurn(bobs, 1), {{"rejected", 0}}));
    EXPECT_EQ(bob.stones(), 1100) << "free for Bob as well";
    expectRefused(bob, ann.id);

    bob.startTurn(room, 4);
    // Bob has paid his stake by starting, so leaving forfeits the match to Ann.
    bob.closeRoom(room, false);
    EXPECT_EQ(ann.stones(), before + 100) << "the pot held only Bob's stake";
    EXPECT_EQ(rechallenge(ann, bob.id).error(), 0) << "a new finished match, a new re-challenge";
}

TEST_F(ServerMatchTest, RechallengingTheHouseWinsNoStones) {
    ann.closeRoom(room, false);
    // After fifteen days Bob is no longer drawn as a rival, and the house comes in his place. The
    // draw must precede the challenge, which is refused otherwise.
    server.setTime(server.now() + 15 * secondsPerDay);
    ann.send("get_random_player", "");
    room = ann.createRoom(server::housePlayerId);
    // The lobby is read where the house has turns to take: after Ann's first round, before she
    // goes on at stage 9, and after her last, before the result is checked.
    const auto beatTheHouse = [&] {
        play(ann, 1, 2, 200);
        ann.lobby();
        play(ann, 9, 10, 200);
        play(ann, 11, 12, 200);
        ann.lobby();
        EXPECT_TRUE(holds(ann.roomInfo(room), {{"stage", 15}}));
    };
    beatTheHouse();
    // The first match has a stake on both sides: 1000 - 100 + 200.
    EXPECT_EQ(ann.stones(), 1100);
    // No stake is paid on a re-challenge and the house adds none, so winning over and over leaves
    // the stones at 1100.
    for (int match = 0; match < 3; ++match) {
        room = rechallenge(ann, server::housePlayerId).number("room_id");
        beatTheHouse();
        EXPECT_EQ(ann.stones(), 1100);
    }
}

TEST_F(ServerMatchTest, ALonePlayerIsMatchedWithTheHouse) {
    ann.closeRoom(room, false);
    // Bob has been active lately, so a real player is preferred to the house.
    EXPECT_EQ(ann.send("get_random_player", "").text("name"), "Bob");
    server.setTime(server.now() + 15 * secondsPerDay);
    const ServerReply house = ann.send("get_random_player", "");
    EXPECT_EQ(house.text("name"), "Drubbie (computer)");

    room = ann.createRoom(house.number("user_id"));
    play(ann, 1, 2, 200);
    EXPECT_EQ(offerTo(ann), "play_turn");
    // With no points Ann loses the second round, so the house is seen to win one as well.
    play(ann, 9, 10, 0);
    play(ann, 11, 12, 200);
    EXPECT_EQ(offerTo(ann), "finish");
    EXPECT_TRUE(holds(ann.roomInfo(room), {{"stage", 15}, {"round1", 1}, {"round2", 2}, {"round3", 1}}));
    EXPECT_EQ(ann.stones(), 1100);
    // Ann is the only one ranked: the house plays but takes no place in the rankings.
    EXPECT_EQ(server.number("SELECT count(DISTINCT player_id) FROM rankings"), 1);
}

TEST_F(ServerMatchTest, TheHousePlaysOnlyThoseForWhomItWasDrawn) {
    ann.closeRoom(room, false);
    // Sends the request itself, so that a refusal comes back as a reply to check.
    const auto challengeTheHouse = [&] {
        return ann.send("create_multiplayer_game",
                        R"("rival_id":{},"language":"en","letters":4,"rechallenge":0,"friend":0)",
                        server::housePlayerId);
    };
    const auto expectRefused = [&] {
        const TestServer::Table before = gameState();
        EXPECT_THAT(challengeTheHouse(), IsRefused(ErrorCode::WrongParams));
        EXPECT_EQ(gameState(), before);
    };
    expectRefused();
    // A draw that names Bob gives no right to challenge the house.
    EXPECT_EQ(ann.send("get_random_player", "").number("user_id"), bob.id);
    expectRefused();

    server.setTime(server.now() + 15 * secondsPerDay);
    // Two draws in a row still allow one challenge only, as the refusal at the end shows.
    for (int draw = 0; draw < 2; ++draw) {
        EXPECT_EQ(ann.send("get_random_player", "").number("user_id"), server::housePlayerId);
    }
    room = challengeTheHouse().number("room_id");
    // The same request again returns the room already made instead of using up a right.
    EXPECT_TRUE(holds(ann.post(ann.lastRequest()), {{"room_id", room}})) << "a resend claims nothing more";
    expectRefused();
}

TEST_F(ServerMatchTest, ARoundWithWordsCarriesTheSeedOfItsTurn) {
    const int seed = ann.startTurn(room, 1).number("seed");
    // Long enough for the round, so that only its seed can refuse it.
    server.setTime(server.now() + 60);
    ann.stones();
    // Builds the round by hand in order to leave out or alter the seed. The score is ten points a
    // find, so it fits the words listed.
    const auto upload = [&](const std::string& seedMember, int words) {
        return ann.send("send_multiplayer_game",
                        R"("room_id":{},"go_to_stage":2,{}"language":"en","letters":4,"score":{},"time":30,)"
                        R"("bonus_skip_count":0,"bonus_hint_count":0,"bonus_solve_count":0,)"
                        R"("words_json":[{{"word_id":{},"guessed":{},"not_guessed":0}}])",
                        room, seedMember, 10 * words, server.wordId("STOP"), words);
    };
    // A missing seed and one that is off by one are both rejected, even if the listed word was
    // found no times.
    for (const std::string& seedMember : {std::string(), fmt::format(R"("seed":{},)", seed + 1)}) {
        for (const int words : {0, 1}) {
            const TestServer::Table before = gameState();
            EXPECT_TRUE(holds(upload(seedMember, words), {{"rejected", 1}})) << seedMember << words;
            EXPECT_EQ(gameState(), before);
        }
    }
    // The same upload with the right seed is accepted, so the seed alone caused the rejections.
    EXPECT_TRUE(holds(upload(fmt::format(R"("seed":{},)", seed), 1), {{"rejected", 0}, {"stage", 2}}));
}

TEST_F(ServerMatchTest, AThirdPlayerCanNeitherSeeNorChangeARoom) {
    ann.startTurn(room, 1);
    TestPlayer cat = newPlayer("Cat");
    const TestServer::Table before = gameState();
    // The requests run while the list is built, all before the first check. The last names a room
    // that is not Cat's either, and its refusal is the same, so the answer does not tell her which
    // rooms exist.
    for (const ServerReply& reply : {cat.roomInfo(room), cat.startTurn(room, 4), cat.sendRound(room, 2, {}),
                                     cat.closeRoom(room, false), cat.roomInfo(room + 1)}) {
        EXPECT_THAT(reply, IsRefused(ErrorCode::WrongParams));
    }
    EXPECT_EQ(offerTo(cat), "");
    EXPECT_EQ(gameState(), before);
}

} // namespace
} // namespace support
