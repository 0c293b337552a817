/*
 * Signs players in, links, merges, finds and deletes accounts against a running server, and checks
 * the replies together with what the database holds. The tests start with Ann and Bob signed in,
 * and with a guest on the device where Cat signs in later; many of them merge or delete that
 * guest. Requests can be built without being sent, so a test can post the same one twice or post
 * it with a token that belongs to somebody else. Tokens change as requests are answered, so the
 * number of requests before a check often matters.
 */
#include "ServerTest.h"

#include <future>

using testing::HasSubstr;
using testing::Not;

namespace support {
namespace {

// Adds a guest account to the players of the base fixture. The helpers build bare JSON members
// without the enclosing braces, so that a test can join further members to them with a comma.
class ServerAccountsTest : public ServerTest {
protected:
    static std::string named(const std::string& nickname) {
        return fmt::format(R"("nickname":"{}")", nickname);
    }

    // The network is both the end of the action and the prefix of the members: "fb" sends
    // link_by_fb with fb_id, fb_name, fb_email and fb_avatar. The id goes in without quotes, so it
    // travels as a JSON number and can have more digits than a C++ integer type would hold.
    static ServerReply link(TestPlayer& player, const std::string& network, const std::string& id,
                            const std::string& email) {
        return player.send("link_by_" + network,
                           R"("{0}_id":{1},"{0}_name":"N","{0}_email":"{2}","{0}_avatar":"http://a/{1}")",
                           network, id, email);
    }

    // The "email" member carries whatever is searched for: an address for the type "fb", but a
    // nickname for "gp".
    static ServerReply find(TestPlayer& player, const std::string& type, const std::string& wanted) {
        return player.send("find_user", R"("email":"{}","type":"{}")", wanted, type);
    }

    // An anonymous player on the device on which Cat will sign in.
    TestPlayer anonymous{server.port(), "device-Cat"};
    // Must stay below anonymous: members are initialised in the order of their declaration, and
    // this one signs that player in. The account therefore exists before SetUp runs.
    std::string anonymousName = anonymous.signIn("create_anon", "").text("nickname");

    void SetUp() override { anonymous.takesRealTimeOn(server); }
};

// The Google Play id decides which account is meant, not the nickname: "Ann" with a new id gets a
// new account, while Ann's id with another nickname leads back to hers and renames it.
TEST_F(ServerAccountsTest, AnAccountBelongsToItsIdAndKeepsTheLatestNickname) {
    TestPlayer player(server.port());
    const ServerReply first = player.signIn("login_by_gp", R"("nickname":"Ann","google_play_id":"other")");
    EXPECT_TRUE(holds(first, balances(1000, 5, 5, 2)));
    EXPECT_EQ(first.number("is_new"), 1);
    EXPECT_EQ(first.text("google_play_id"), "other");
    EXPECT_NE(player.id, ann.id);

    // After JSON unescaping the name holds a double quote, an apostrophe, a parenthesis, an SQL
    // comment mark and a backslash. Spliced into a statement it would end the string early, so
    // getting it back whole shows that it was handled as data.
    const ServerReply again =
        player.signIn("login_by_gp", R"("nickname":"Ä\"');--\\","google_play_id":"id-Ann")");
    EXPECT_TRUE(holds(again, {{"is_new", 0}, {"user_id", ann.id}}));
    EXPECT_EQ(again.text("nickname"), "Ä\"');--\\");
    EXPECT_EQ(ann.stones(), 1000) << "the first device stays signed in";

    // The cut is made after 40 characters, not 40 bytes: 39 letters of one byte and one of two
    // bytes are kept, 41 bytes in all. A cut at 40 bytes would split the Cyrillic letter and leave
    // invalid UTF-8.
    const std::string start(39, 'x');
    EXPECT_EQ(
        player.signIn("login_by_gp", named(start + "яяя") + R"(,"google_play_id":"x")").text("nickname"),
        start + "я");
}

TEST_F(ServerAccountsTest, CredentialsAreNotStoredInTheClear) {
    // The request that follows replaces Ann's token, so that the old and the new one can both be
    // looked for, in the current and in the previous hash.
    const std::string oldToken = ann.token;
    ann.stones();
    const std::string stored = testing::PrintToString(server.sql(
        "SELECT service_hash, device_hash FROM players; SELECT token_hash, previous_hash FROM sessions"));
    const std::string replies = testing::PrintToString(server.sql("SELECT reply FROM sessions"));
    for (const std::string& secret : {oldToken, ann.token}) {
        // What counts as secret is the part behind the dot; the part before it names the session.
        // Should a token have no dot, npos + 1 wraps to 0 and the whole token is searched for.
        EXPECT_THAT(stored, Not(HasSubstr(secret.substr(secret.find('.') + 1))));
    }
    for (const std::string secret : {"id-Ann", "device-Cat"}) {
        EXPECT_THAT(stored + replies, Not(HasSubstr(secret)));
    }
}

// A request is recognised by being the same request, not by having the same content. Posting a
// kept Request again brings back the first reply, while sending an equal game afresh is paid
// again.
TEST_F(ServerAccountsTest, AResentRequestTakesEffectOnce) {
    const ServerReply first = ann.sendGame(scoring(100));
    // Has to be taken before the next call, which becomes the last request in its turn. That
    // refused request also shows that a failure in between doesn't lose the reply to the upload.
    const server::Request upload = ann.lastRequest();
    EXPECT_THAT(ann.sendBonuses(999, 0, 0, 0), IsRefused(ErrorCode::WrongParams));
    // The restart drops whatever the server held in memory, so the reply to the repeated upload
    // has to come from the database.
    server.stop();
    server.start();
    EXPECT_EQ(ann.post(upload).data(), first.data());
    // A game of 100 points pays 10 stones: 1000 + 10 for the first game, nothing for its copy, and
    // 10 for this one make 1020.
    EXPECT_TRUE(holds(ann.sendGame(scoring(100)), {{"stones", 1020}}))
        << "the same game again is a new request";

    bob.sendGame(scoring(10));
    // Built once and posted eight times below. The request already carries Bob's token, so the
    // TestPlayer that posts it needn't be signed in. All eight replies must say 1001; if each copy
    // counted, the sum would climb towards 1008.
    const server::Request gift = bob.request(
        "send_bonuses", R"("stones":1,"bonus_skip_count":0,"bonus_hint_count":0,"bonus_solve_count":0)");
    std::vector<std::future<ServerReply>> copies;
    for (int copy = 0; copy < 8; ++copy) {
        // The launch policy gives each copy a thread of its own, so that they can overlap. Without
        // it a call may be put off until get(), and the copies would then run one after another.
        // The references stay valid because all the futures are waited for within this test.
        copies.push_back(
            std::async(std::launch::async, [&] { return TestPlayer(server.port()).post(gift); }));
    }
    for (std::future<ServerReply>& copy : copies) {
        EXPECT_TRUE(holds(copy.get(), {{"stones", 1001}}));
    }
    EXPECT_EQ(bob.stones(), 1001) << "Bob saw none of the replies, and goes on with the token before";

    // The guest has sent nothing since the fixture signed it in, so its last request is still the
    // one that created the account. Repeating it must give the same nickname and no second row.
    const server::Request creation = anonymous.lastRequest();
    EXPECT_EQ(anonymous.post(creation).text("nickname"), anonymousName);
    EXPECT_EQ(server.number("SELECT count(*) FROM players WHERE device_hash NOT NULL"), 1);
}

// Tries to act for Ann or the guest in three ways: with a wrong token, with a valid session but
// another player's id, and with a valid session on a device that the guest account doesn't belong
// to. The first two end in LoginRequired, the last in NoAccount, and the game state has to come
// out unchanged.
TEST_F(ServerAccountsTest, NobodyCanActAsAnotherPlayer) {
    // Two requests follow because one isn't enough: the token before the current one is still
    // accepted, as Bob's case in the test above shows.
    const std::string oldToken = ann.token;
    ann.stones();
    ann.stones();
    TestPlayer visitor(server.port());
    visitor.send("get_tmp_token", "");
    // Keeps the dot, so that Bob's secret can be appended to give a token of the right form, with
    // a real session and a real secret that don't belong together.
    const std::string annsSession = ann.token.substr(0, ann.token.find('.') + 1);
    const std::string bobsSecret = bob.token.substr(bob.token.find('.') + 1);
    const TestServer::Table before = gameState();

    for (const std::string& token : {std::string(), std::string("."), annsSession, annsSession + bobsSecret,
                                     oldToken, visitor.token, bob.token}) {
        // Device and user id are really Ann's, which leaves the token as the one thing that can
        // cause the refusal.
        TestPlayer impostor(server.port(), ann.deviceId);
        impostor.id = ann.id;
        impostor.token = token;
        EXPECT_THAT(impostor.sendBonuses(-1000, 10, 0, 0), IsRefused(ErrorCode::LoginRequired)) << token;
    }
    const std::string merge = fmt::format(R"({},"user_id":{})", named(anonymousName), ann.id);
    for (const ServerReply& reply :
         {visitor.lobby(), visitor.post(visitor.request("migrate_user", merge)),
          anonymous.post(anonymous.request("migrate_user", merge)),
          bob.send("send_game", R"("user_id":{})", ann.id),
          bob.send("get_leaderboard", R"("user_id":{})", ann.id),
          bob.send("get_user_gameprogress", R"("player_id":{},"language":"en")", ann.id)}) {
        EXPECT_THAT(reply, IsRefused(ErrorCode::LoginRequired));
    }
    // Ann may merge into her own account, but the guest isn't on her device. The last of these
    // names Ann on her own device, where her account is no anonymous one.
    for (const ServerReply& reply :
         {visitor.signIn("login_as_anon", named(anonymousName)), ann.post(ann.request("migrate_user", merge)),
          ann.post(ann.request("delete_anon", named(anonymousName))),
          TestPlayer(server.port(), ann.deviceId).signIn("login_as_anon", named("Ann"))}) {
        EXPECT_THAT(reply, IsRefused(ErrorCode::NoAccount));
    }
    EXPECT_EQ(gameState(), before);
    // The same name gets in from the right device, so the refusals above weren't due to an account
    // that had disappeared.
    EXPECT_TRUE(holds(anonymous.signIn("login_as_anon", named(anonymousName)), {{"is_new", 0}}));
}

TEST_F(ServerAccountsTest, ATemporaryTokenExpires) {
    TestPlayer visitor(server.port());
    visitor.send("get_tmp_token", "");
    EXPECT_EQ(visitor.send("get_random_word", R"("language":"en")").error(), 0);
    // A full day is enough for the temporary token to lapse, while Ann's session, opened before
    // it, goes on.
    server.setTime(server.now() + secondsPerDay);
    EXPECT_THAT(visitor.send("get_random_word", R"("language":"en")"), IsRefused(ErrorCode::LoginRequired));
    EXPECT_EQ(ann.stones(), 1000);
}

// The flag is set behind the running server's back, and holds at once for an open session, for a
// new sign-in and for searches by others, who get -1 as if there were no such player.
TEST_F(ServerAccountsTest, ABannedPlayerIsToldSo) {
    server.sql("UPDATE players SET banned = 1 WHERE nickname = 'Ann'");
    EXPECT_THAT(ann.lobby(), IsRefused(ErrorCode::Banned));
    EXPECT_THAT(ann.signIn("login_by_gp", R"("nickname":"Ann","google_play_id":"id-Ann")"),
                IsRefused(ErrorCode::Banned));
    EXPECT_EQ(find(bob, "gp", "Ann").number("user_id"), -1);
}

TEST_F(ServerAccountsTest, MergingMovesEverythingToTheNewAccount) {
    PlayedGame game = scoring(300);
    // The guest uses up two of its five hints, which makes its stock differ from that of a new
    // account and so visible after the merge.
    game.hints = -2;
    anonymous.sendGame(game);
    anonymous.send("send_achievements", R"("achievement_names":["rate"])");
    const int room = anonymous.createRoom(bob.id);
    anonymous.startTurn(room, 1);
    TestPlayer cat = newPlayer("Cat");
    cat.sendGame(scoring(50));
    cat.startTurn(cat.createRoom(anonymous.id), 1);

    const ServerReply merged = cat.send("migrate_user", R"({},"user_id":{})", named(anonymousName), cat.id);
    // The packs that both accounts started with count once: 5 hints of Cat's and 3 of the guest's
    // make 3, not 8. The scores do add up below, 300 + 50 = 350, and one ranked player is left.
    EXPECT_TRUE(holds(merged, balances(930, 5, 3, 2)));
    EXPECT_TRUE(holds(merged, {{"achievements/10/stage", 1}}));
    EXPECT_EQ(merged.text("nickname"), "Cat");
    EXPECT_TRUE(holds(cat.send("get_user_statistic", R"("user_id":{},"language":"en")", cat.id),
                      {{"score", 350}, {"rank_all", 1}, {"ranks_count_all", 1}, {"guessed_count_4", 1}}));
    // There were two rooms, but in one of them Cat played the guest. After the merge she would be
    // her own opponent there, so just the room with Bob remains.
    EXPECT_EQ(cat.lobby().size("games"), 1);
    EXPECT_TRUE(holds(bob.roomInfo(room), {{"enemyId", cat.id}}));
    EXPECT_THAT(anonymous.lobby(), IsRefused(ErrorCode::LoginRequired));
}

// The guest pays to replay a round and Bob moves on before the replay is sent, so it is rejected
// and its price given back. That claim must pass to Cat with the merge, and be honoured once
// however often the replay arrives.
TEST_F(ServerAccountsTest, AMergeTakesAlongTheRefundOfAnOvertakenReplayAndTheLargerAllowance) {
    const int room = anonymous.createRoom(bob.id);
    anonymous.startTurn(room, 1);
    anonymous.sendRound(room, 2, scoring(10));
    const int beforeReplay = anonymous.stones();
    anonymous.startTurn(room, 3);
    // Measured rather than written down, so the test holds whatever a replay costs.
    const int replayCost = beforeReplay - anonymous.stones();
    bob.startTurn(room, 4);
    // The guest has saved a day; the new account has nothing yet.
    server.setTime(server.now() + secondsPerDay);
    TestPlayer cat = newPlayer("Cat");
    cat.send("migrate_user", R"({},"user_id":{})", named(anonymousName), cat.id);

    cat.letTimePass = {};
    PlayedGame replay = scoring(90);
    replay.uploadKey = "replay";
    const int merged = cat.stones();
    EXPECT_TRUE(holds(cat.sendRound(room, 3, replay), {{"rejected", 1}, {"stones", merged + replayCost}}));
    // A new sign-in sends the replay with the same upload key. The balance stays at merged +
    // replayCost, where a second refund would add replayCost again; the last attempt shows the
    // same without a key.
    EXPECT_TRUE(holds(newPlayer("Cat").sendRound(room, 3, replay), {{"stones", merged + replayCost}}))
        << "sent again after a restart of the game";
    replay.uploadKey.clear();
    EXPECT_TRUE(holds(cat.sendRound(room, 3, replay), {{"rejected", 1}, {"stones", merged + replayCost}}));

    // The games that the guest played offline before the merge.
    EXPECT_EQ(cat.sendGame({.words = {{server.wordId("STOP"), 1'000}}}).error(), 0);
}

// What counts is since when an account has had its present address. Sending the same address again
// keeps that time, but changing it and changing back starts it anew, which puts Ann behind Mallory
// at the end.
TEST_F(ServerAccountsTest, AnAddressFindsWhoeverSetItFirst) {
    TestPlayer mallory = newPlayer("Mallory");
    link(mallory, "fb", "1", "mallory@example.org");
    link(ann, "fb", "2", "ann@example.org");
    link(mallory, "fb", "1", "ann@example.org");
    EXPECT_EQ(find(bob, "fb", "ann@example.org").number("user_id"), ann.id) << "a re-link is new";
    link(ann, "fb", "2", "ann@example.org");
    EXPECT_EQ(find(bob, "fb", "ann@example.org").number("user_id"), ann.id) << "the same address is not";
    link(ann, "fb", "2", "ann@example.net");
    link(ann, "fb", "2", "ann@example.org");
    EXPECT_EQ(find(bob, "fb", "ann@example.org").number("user_id"), mallory.id) << "a changed one is";
}

TEST_F(ServerAccountsTest, NewAccountsCannotBeMilkedForTheirPacks) {
    // Makes a guest on the player's device, turns its 1000 starting stones into 10 skips, and
    // merges it into the player.
    const auto milk = [&](TestPlayer& player) {
        TestPlayer donor(server.port(), player.deviceId);
        const std::string name = donor.signIn("create_anon", "").text("nickname");
        donor.sendBonuses(-1000, 10, 0, 0);
        return player.send("migrate_user", R"({},"user_id":{})", named(name), player.id);
    };
    // The guest's starting pack is taken off again: 1000 + 0 - 1000 stones leave 0, and 5 + 15 - 5
    // skips leave 15. A second round would need 1000 stones that Ann no longer has.
    EXPECT_TRUE(holds(milk(ann), balances(0, 15, 5, 2)));
    EXPECT_THAT(milk(ann), IsRefused(ErrorCode::WrongParams));
    EXPECT_THAT(milk(anonymous), IsRefused(ErrorCode::WrongParams));
}

// One match is an invitation that the guest never answered, the other is under way. Ann gets back
// what she paid and stands at 1000 again, while Bob comes out 100 above his starting stones.
TEST_F(ServerAccountsTest, DeletingTheAnonymousAccountSettlesItsMatches) {
    const int invited = ann.createRoom(anonymous.id);
    ann.startTurn(invited, 1);
    const int running = anonymous.createRoom(bob.id);
    anonymous.startTurn(running, 1);
    anonymous.sendRound(running, 2, scoring(10));
    bob.startTurn(running, 4);

    EXPECT_EQ(newPlayer("Cat").send("delete_anon", "{}", named(anonymousName)).error(), 0);
    EXPECT_EQ(ann.stones(), 1000);
    EXPECT_EQ(bob.stones(), 1100);
    // Adds the two counts so that one zero covers both: no match is left, and the guest's score
    // has gone from the ranking.
    EXPECT_EQ(server.number("SELECT (SELECT count(*) FROM games) + (SELECT sum(players) FROM ranking_bands)"),
              0);
    EXPECT_THAT(anonymous.signIn("login_as_anon", named(anonymousName)), IsRefused(ErrorCode::NoAccount));
}

TEST_F(ServerAccountsTest, LinksLetOthersFindAPlayerAndStayWithTheirOwner) {
    // The id lies above the largest signed 64-bit number, 9223372036854775807, and has more digits
    // than a double keeps. It is compared as text in the raw reply, where a rounded or negative
    // value would show.
    EXPECT_THAT(link(ann, "fb", "18446744073709551000", "ann@example.org").data(),
                HasSubstr(R"("facebook_id":18446744073709551000)"));
    EXPECT_TRUE(holds(link(ann, "tw", "22", ""), {{"twitter_id", 22}}));
    // The id 22 is Ann's already, so the second link yields 0. The address sent along with it
    // isn't stored either, as the first search below finds nobody.
    EXPECT_TRUE(holds(link(anonymous, "tw", "22", "thief@example.org"), {{"twitter_id", 0}}));

    EXPECT_EQ(find(bob, "fb", "Ann@Example.org").number("user_id"), ann.id);
    // Each of these must find nobody: the refused address, an empty one although Ann's Twitter
    // link has an empty address, the searcher himself, an SQL wildcard, and the computer player.
    // The reply then repeats the type in fb_name.
    for (const auto& [type, wanted] : {std::pair{"fb", "thief@example.org"},
                                       {"fb", ""},
                                       {"gp", "Bob"},
                                       {"gp", "%"},
                                       {"gp", "Drubbie (computer)"}}) {
        const ServerReply nobody = find(bob, type, wanted);
        EXPECT_EQ(nobody.number("user_id"), -1) << wanted;
        EXPECT_EQ(nobody.text("fb_name"), type);
    }
    TestPlayer(server.port()).signIn("login_by_gp", R"("nickname":"Ann","google_play_id":"namesake")");
    server.setTime(server.now() + 1);
    ann.stones();
    EXPECT_EQ(find(bob, "gp", "ann").number("user_id"), ann.id);

    // 22 is Ann's Twitter id but not her Facebook id, 5 is nobody's, and the repeated 22 must not
    // list her twice. She is found through Twitter alone, so her Facebook id is left out although
    // she has one.
    const ServerReply friends = bob.send("get_multiplayer_stones", R"("ids_fb":[22, 5],"ids_tw":[22, 22])");
    EXPECT_EQ(friends.size("users"), 1);
    EXPECT_TRUE(
        holds(friends, {{"users/0/user_id", ann.id}, {"users/0/stones", 1000}, {"users/0/tw_id", 22}}));
    EXPECT_FALSE(friends.has("users/0/fb_id"));
}

TEST_F(ServerAccountsTest, ANameFindsWhoeverBoreItFirstAndInThatCaseBeforeAnyOther) {
    // Moves the clock on by a second first, so that no two of these sign-ins happen at the same
    // time and the order of the names is certain.
    const auto signInAs = [&](const std::string& nickname, const std::string& serviceId) {
        server.setTime(server.now() + 1);
        TestPlayer player(server.port());
        player.signIn("login_by_gp",
                      fmt::format(R"("nickname":"{}","google_play_id":"{}")", nickname, serviceId));
        return player;
    };
    TestPlayer alice = signInAs("Alice", "alice");
    TestPlayer shouter = signInAs("ALICE", "shouter");
    TestPlayer lower = signInAs("alice", "lower");
    // Bob has been here longer than Alice, and calls himself after her now.
    bob.signIn("login_by_gp", R"("nickname":"Alice","google_play_id":"id-Bob")");
    // Signing in again under the same name must not cost Alice her place before Bob.
    signInAs("Alice", "alice");
    signInAs("Alice", "alice");
    shouter.stones();

    // Searchers never find themselves: Alice looking for "Alice" gets Bob. Nobody writes "aLICE",
    // so the earliest bearer in any case is taken, and the same happens to those who look for
    // their own spelling when no one else uses it.
    const std::vector<std::tuple<TestPlayer*, std::string, int>> cases{
        {&ann, "Alice", alice.id},     {&ann, "ALICE", shouter.id}, {&ann, "alice", lower.id},
        {&ann, "aLICE", alice.id},     {&alice, "Alice", bob.id},   {&lower, "alice", alice.id},
        {&shouter, "ALICE", alice.id},
    };
    for (const auto& [searcher, wanted, found] : cases) {
        EXPECT_EQ(find(*searcher, "gp", wanted).number("user_id"), found) << wanted;
    }
}

} // namespace
} // namespace support
