/*
 * Drives the server client through connecting, signing in, linking and logging out over a scripted
 * network, and checks the headers sent, the calls the game hears and the user that is kept. A test
 * starts a request on backEnd, then answers it with reply or respond, which return the game calls
 * made since they were last taken. Answers go to the oldest waiting request, so the order of
 * replies in a test must follow the order of its requests.
 */
#include "backend/support/Client.h"
#include "services/Log.h"

#include <gmock/gmock.h>

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace backend {
namespace {

constexpr auto contentType = "Content-Type: application/json";
constexpr auto totals = R"("stones":9, "bonus_skip_count":3, "bonus_hint_count":2, "bonus_solve_count":1)";

class SignInTest : public testing::Test, protected Client {
protected:
    // Runs a whole service sign-in and returns the game calls that follow. {:d} prints isNew as 0
    // or 1, and doubled braces come out as single ones. Token, service id and push token share the
    // word "secret", so the log test can look for all three with one search.
    std::string signInAsAnn(bool isNew) {
        connect();
        backEnd.loginByGP("Ann", "service-secret", "push-secret");
        return reply(fmt::format(R"({{"user_id":8, "nickname":"Ann", "is_new":{:d}, "token":"token-secret",
            "google_play_id":"service-secret", "stones":9, "bonus_skip_count":3, "bonus_hint_count":2,
            "bonus_solve_count":1}})",
                                 isNew));
    }
};

TEST_F(SignInTest, TheHeadersFollowTheRollingToken) {
    logIn();
    EXPECT_THAT(http.sent[0].headers, ElementsAre(contentType, "deviceid: phone"));
    // The login request already carries the temporary token, but no userid, since the player is
    // not known until its reply.
    EXPECT_THAT(http.sent[1].headers, ElementsAre(contentType, "token: temporary", "deviceid: phone"));

    // Each step pairs a reply with the token that the next request must carry. A missing token,
    // the token "x" and one with a line break leave the previous token in force. The \r\n stands
    // in a raw string, so it is the JSON parser that turns it into a real line break.
    const std::pair<std::string, std::string> steps[]{
        {"{}", "t1"},
        {R"({"token":"t2"})", "t2"},
        {R"({"token":"x"})", "t2"},
        {R"({"token":"t3\r\nuserid: 1"})", "t2"},
    };
    // One request goes out before the loop, so that the first reply has something to answer.
    backEnd.getRandomWord();
    for (const auto& [data, token] : steps) {
        reply(data);
        backEnd.getRandomWord();
        EXPECT_THAT(http.sent.back().headers,
                    ElementsAre(contentType, "token: " + token, "userid: 7", "deviceid: phone"));
    }
}

TEST_F(SignInTest, ALineBreakInTheDeviceIdOrTheTemporaryTokenReachesNoHeader) {
    backEnd.Connect("phone\nuserid: 1");
    EXPECT_THAT(http.sent.back().headers, ElementsAre(contentType));
    // The game is still told to log in, yet the client does not count as connected with such a
    // token.
    EXPECT_EQ(reply(R"({"token":"a\nb"})"), "login");
    EXPECT_FALSE(backEnd.isConnected());
}

TEST_F(SignInTest, AReplyThatNamesNoPlayerIsAFailedLogin) {
    connect();
    // The id is zero, then absent, then a string instead of a number. A failure leaves the
    // connection usable, so the next pass sends again without connecting.
    for (const char* data : {R"({"user_id":0})", R"({"nickname":"Ann"})", R"({"user_id":"7"})"}) {
        ASSERT_TRUE(backEnd.createAnon("", "Android"));
        EXPECT_EQ(reply(data), "failed(create_anon)");
        EXPECT_FALSE(backEnd.isLogin());
        EXPECT_EQ(backEnd.GetCurrentUser(), nullptr);
        EXPECT_EQ(game.anonymousName, "");
    }
}

TEST_F(SignInTest, ASignInThatTheAddressMayNotHaveYetIsToldOnceAndTriedAgainLater) {
    const std::string refused = R"({"errors":[{"error_code":80513, "error_message":"too many"}]})";
    // Counts the requests that go out by themselves while the clock runs on.
    const auto sentAfter = [&](std::time_t seconds) {
        const std::size_t before = http.sent.size();
        letTimePass(seconds);
        return http.sent.size() - before;
    };
    backEnd.Connect("phone");
    EXPECT_EQ(respond(refused), "postponed failed(get_tmp_token)");
    EXPECT_TRUE(backEnd.isSignInPostponed());
    // The retry is due after exactly 300 seconds: 299 pass in silence and one more sends it.
    EXPECT_EQ(sentAfter(5 * 60 - 1), 0u);
    EXPECT_EQ(sentAfter(1), 1u);
    EXPECT_THAT(http.sent.back().url, HasSubstr("get_tmp_token"));
    EXPECT_EQ(reply(R"({"token":"temporary"})"), "login");

    ASSERT_TRUE(backEnd.createAnon("", "Android"));
    // A second refusal before any sign-in is reported as a plain failure, without "postponed".
    EXPECT_EQ(respond(refused), "failed(create_anon)") << "told once";
    letTimePass(5 * 60);
    EXPECT_EQ(game.takeCalls(), "login") << "the temporary token still serves";
    ASSERT_TRUE(backEnd.createAnon("", "Android"));
    // A successful sign-in ends the postponement, which is why the refusal after the logout is
    // announced again.
    reply(fmt::format(R"({{"user_id":7, "nickname":"Guest", {}}})", totals));
    EXPECT_FALSE(backEnd.isSignInPostponed());

    backEnd.logOut();
    EXPECT_EQ(respond(refused), "postponed failed(get_tmp_token)") << "told again after a sign-in";
}

TEST_F(SignInTest, OnlyTheFirstAnonymousNameIsStored) {
    for (const char* nick : {"Guest1", "Guest2"}) {
        backEnd.logOut();
        connect();
        ASSERT_TRUE(backEnd.createAnon("", "Android"));
        reply(fmt::format(R"({{"user_id":7, "nickname":"{}", {}}})", nick, totals));
        // The second reply names Guest2, but the stored name stays that of the first pass.
        EXPECT_EQ(game.anonymousName, "Guest1");
    }
}

TEST_F(SignInTest, ANewAccountBesideAnAnonymousOneWaitsForTheMergeOffer) {
    game.anonymousName = "Guest";
    // Neither loggedIn nor loadDictionaries appears yet. Dictionaries load once the anonymous
    // account has been dealt with, here by deleting it.
    EXPECT_EQ(signInAsAnn(true), "balances(9 3 2 1) playerId(8) mergeNick(Ann) offerMerge(true)");
    EXPECT_EQ(game.serviceName, "Ann");

    backEnd.deleteAnon("Guest");
    EXPECT_EQ(reply("{}"), "loadDictionaries");
    EXPECT_EQ(game.anonymousName, "");

    // The name is put back to try the other way out, a merge, which also clears it.
    game.anonymousName = "Guest";
    backEnd.migrateUser("Guest", 8, "");
    reply(fmt::format(R"({{"user_id":8, {}}})", totals));
    EXPECT_EQ(game.anonymousName, "");
}

TEST_F(SignInTest, TheSameAccountKeepsItsLinksAndIsOfferedNoSecondMerge) {
    game.anonymousName = "Guest";
    game.serviceName = "Ann";
    game.mergeOffered = true;
    EXPECT_EQ(signInAsAnn(true), "balances(9 3 2 1) playerId(8) loggedIn(true) loadDictionaries");
    // With a session in place, both calls return false.
    EXPECT_FALSE(backEnd.Connect("phone"));
    EXPECT_FALSE(backEnd.loginAsAnon("Guest", ""));
}

TEST_F(SignInTest, ASocialIdIsADecimalNumberAndOnlyAReplyChangesIt) {
    logIn();
    // The last value is 2^64, one more than an unsigned 64-bit number can hold. The one before it
    // would add a field of its own if it were copied into the request's JSON.
    for (const char* id : {"", "-1", "1e3", " 1", R"(1,"user_id":2)", "18446744073709551616"}) {
        EXPECT_FALSE(backEnd.linkByFb({id})) << id;
    }
    backEnd.linkByFb({"18446744073709551615"});
    // The refusal names the id that was asked for, while the user takes the 11 from the reply.
    EXPECT_EQ(reply(R"({"facebook_id":11})"), "refused(fb 18446744073709551615)");
    backEnd.linkByTw({"22"});
    EXPECT_EQ(reply(R"({"twitter_id":22})"), "linked");
    backEnd.linkByFb({"33"});
    // A reply without the field refuses the link and leaves the stored 11 alone, whereas the zero
    // further down refuses it and clears the stored id.
    EXPECT_EQ(reply("{}"), "refused(fb 33)");
    EXPECT_EQ(backEnd.GetCurrentUser()->facebookId, 11u);
    EXPECT_EQ(backEnd.GetCurrentUser()->twitterId, 22u);
    backEnd.linkByTw({"23"});
    EXPECT_EQ(reply(R"({"twitter_id":0})"), "refused(tw 23)");
    EXPECT_EQ(backEnd.GetCurrentUser()->twitterId, 0u);

    backEnd.logOutSocial();
    EXPECT_EQ(backEnd.GetCurrentUser()->facebookId + backEnd.GetCurrentUser()->twitterId, 0u);
}

TEST_F(SignInTest, ALogoutGivesUpTheRequestInFlightAndConnectsAgain) {
    signInAsAnn(false);
    backEnd.sendAchievements({});
    backEnd.logOut();
    EXPECT_EQ(game.takeCalls(), "failed(send_achievements) login");
    EXPECT_EQ(backEnd.GetCurrentUser(), nullptr);

    // This answers the achievements request given up by the logout: the game hears nothing and its
    // token does not connect the client. The next reply reaches the new token request.
    EXPECT_EQ(reply(R"({"token":"late", "achievements":[]})"), "");
    EXPECT_FALSE(backEnd.isConnected());
    EXPECT_EQ(reply(R"({"token":"fresh"})"), "login");
    EXPECT_TRUE(backEnd.isConnected());
}

TEST_F(SignInTest, NoLogHoldsASecretInTheClearOrEncrypted) {
    std::string log;
    engine::setLogVerbose(true);
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { log += line; });
    connect();
    backEnd.createAnon("push-secret", "Android");
    // Text after the closing brace spoils the JSON, so the path for unreadable bodies runs with an
    // encrypted token in the body.
    respond(replyWith(R"({"token":"token-secret"})") + "damaged");
    backEnd.loginAsAnon("Guest", "push-secret");
    reply("{}");
    signInAsAnn(false);
    backEnd.linkByFb({"11", "Ann"});
    reply(R"({"token":"token-secret"})");
    backEnd.migrateUser("Guest", 8, "push-secret");
    // The sink holds a reference to the local log, so it is removed before that string goes away.
    engine::setLogSink({});
    engine::setLogVerbose(false);

    EXPECT_THAT(log, HasSubstr("drubo7::backend user = "));
    EXPECT_THAT(game.remoteLog, HasSubstr(R"(BackEnd::sendRequest{ "nickname":"Ann")"));
    for (const std::string& text : {log, game.remoteLog}) {
        EXPECT_THAT(text, HasSubstr("Response message: "));
        EXPECT_THAT(text, Not(HasSubstr("secret")));
        // Two cipher blocks are 32 bytes, or 44 Base64 characters of which 43 are not padding, so
        // a logged payload of that size would match this run of 32.
        EXPECT_THAT(text, Not(ContainsRegex("[A-Za-z0-9+/]{32}")));
    }
}

} // namespace
} // namespace backend
