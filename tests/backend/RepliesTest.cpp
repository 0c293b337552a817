#include "backend/support/Client.h"
#include "services/Log.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace backend {
namespace {

// Starts signed in as player 7 with balances of 1000, 5, 4 and 2. In the tests, reply() is given
// the data alone, while respond() is given the whole body, and so serves for errors and malformed
// text.
class RepliesTest : public testing::Test, protected Client {
protected:
    RepliesTest() { logIn(); }

    // Returns the calls that followed, and the seconds until the request was sent again.
    std::pair<std::string, std::time_t> refuse(const engine::HttpResponse& response) {
        http.respond(response);
        // Taken before any time passes, so that only the calls of this failure are in it and none
        // of a later attempt.
        const std::string calls = game.takeCalls();
        const std::time_t failedAt = now;
        // Steps by single seconds to measure the pause. It stops when the request is out again,
        // when the client has given it up, which returns 0 seconds, or after a minute at the
        // latest.
        for (int second = 0; second < 60 && backEnd.isBusy() && !http.isWaiting(); ++second) {
            letTimePass(1);
        }
        return {calls, now - failedAt};
    }
    std::string loseReply() { return refuse({.status = 503}).first; }
};

TEST_F(RepliesTest, AnUnansweredRequestIsSent25TimesUnchanged) {
    // Drops the requests of the sign-in, so that the count of 25 below is that of this request
    // alone.
    http.sent.clear();
    std::string log;
    engine::setLogVerbose(true);
    // Keeps only the warnings for code 104, from the code on, and joins them with a space, so that
    // the whole course of the attempts can be compared as one string.
    engine::setLogSink([&](engine::LogLevel, std::string_view line) {
        if (line.find("WARNING! 104") != line.npos) {
            log.append(line.substr(line.find("104"))).push_back(' ');
        }
    });
    backEnd.getWordDefinition(1);
    std::string expectedLog;
    for (int failure = 1; failure < 25; ++failure) {
        // The player is told once, the screen that waits is not sent away, and the log goes on counting.
        EXPECT_EQ(loseReply(), failure == 3 ? "popup" : "");
        // The client stays busy between the attempts, so no other request can slip in before the
        // resend.
        EXPECT_FALSE(backEnd.getRandomWord());
        // The first two losses leave no trace in the log. Losses 3 to 24 give one line each, 22 in
        // all, and the 25th gives the closing line instead.
        if (failure >= 3) {
            expectedLog += fmt::format("104 reconnect ({})... ", failure);
        }
    }
    EXPECT_EQ(loseReply(), "failed(get_definition)");
    // The sink refers to the local log, so it must be taken out before that string is gone.
    engine::setLogSink({});
    engine::setLogVerbose(false);
    // Of the two spaces at the end, one belongs to the logged line and the other is added by the
    // sink.
    EXPECT_EQ(log, expectedLog + "104 [503]  ");
    ASSERT_EQ(http.sent.size(), 25u);
    const auto& [url, headers, body] = http.sent.back();
    EXPECT_THAT(http.sent.front(), FieldsAre(url, headers, body));

    // The next request counts afresh.
    EXPECT_TRUE(backEnd.getWordDefinition(1));
    // One loss brings nothing. If the count had gone on from the request before, the popup or the
    // giving up could come at the wrong time.
    EXPECT_EQ(loseReply(), "");
    // The first answer since the given-up request tells that the server is back.
    EXPECT_EQ(reply(R"({"definition":"a bar"})"), "definition(a bar) back");
}

TEST_F(RepliesTest, ResendsWaitLongerEachTimeSoThatAServerAwayForAMinuteMissesNothing) {
    backEnd.getWordDefinition(1);
    std::vector<std::time_t> pauses;
    // Adds the pauses up until more than a minute has gone by. The sum grows after each round,
    // when the list holds at least one pause.
    for (std::time_t away = 0; away <= 60; away += pauses.back()) {
        // A connection that fails without any HTTP status is treated like a 503: the request waits
        // and goes again.
        pauses.push_back(refuse({.error = "Connection refused"}).second);
        // A pause of 0 would mean that the request was given up, and the time away would then
        // never reach a minute.
        ASSERT_GT(pauses.back(), 0);
        EXPECT_FALSE(backEnd.getRandomWord());
    }
    EXPECT_TRUE(std::ranges::is_sorted(pauses)) << testing::PrintToString(pauses);
    // Fewer than 24 losses leave attempts in hand when the minute is over, so the answer below
    // still finds the request alive.
    EXPECT_LT(pauses.size(), 24u);
    EXPECT_EQ(reply(R"({"definition":"a bar"})"), "definition(a bar) back");

    // A logout gives up the request that waits, and its pause sends nothing.
    backEnd.getWordDefinition(1);
    http.respond({.status = 503});
    backEnd.logOut();
    game.takeCalls();
    // Counted after the logout, so that whatever the logout itself sends is left out and only a
    // late resend could raise the number.
    const std::size_t sent = http.sent.size();
    letTimePass(60);
    EXPECT_EQ(http.sent.size(), sent);
}

TEST_F(RepliesTest, TheServerIsFoundAgainOnlyByARequestThatGoesThroughAfterThePlayerWasTold) {
    // A part of the back end that sends as soon as it hears, as a queue of uploads would.
    int heard = 0;
    // Each time the server is found again, this sends a request from within the notice. The client
    // must be free by then, and the test has to answer that word before it can ask anything else.
    backEnd.whenServerAnswersAgain([&] {
        ++heard;
        EXPECT_TRUE(backEnd.getRandomWord()) << "the client is free for what waited";
    });
    // Loses the given number of replies, then returns only the calls of the good answer, since
    // loseReply() has taken those of the losses.
    const auto ask = [&](int failures) {
        EXPECT_TRUE(backEnd.getWordDefinition(1));
        for (int failure = 0; failure < failures; ++failure) {
            loseReply();
        }
        return reply(R"({"definition":"a bar"})");
    };
    // Two losses stay below the third, at which the player is told, so there is nothing to come
    // back from.
    EXPECT_EQ(ask(2), "definition(a bar)");
    EXPECT_FALSE(backEnd.hasLostServer());
    EXPECT_EQ(ask(3), "definition(a bar) back");
    EXPECT_EQ(heard, 1);
    // Answers the request that the notice has sent; without it the next question would be turned
    // down.
    reply(R"({"word":"STOP"})");
    EXPECT_EQ(ask(0), "definition(a bar)");

    // An answer that is an error leaves the server lost, and the popup that it brings.
    backEnd.getWordDefinition(1);
    for (int failure = 0; failure < 3; ++failure) {
        loseReply();
    }
    // The server did answer, but with an error, so the popup of the third loss is joined by an
    // alert and no "back" follows. The next good answer brings it, even without a loss of its own.
    EXPECT_EQ(respond(R"({"errors":[{"error_code":7}]})"), "popup alert(7) failed(get_definition)");
    EXPECT_TRUE(backEnd.hasLostServer());
    EXPECT_EQ(ask(0), "definition(a bar) back");
    reply(R"({"word":"STOP"})");

    // A request that was given up leaves it to a look from outside.
    backEnd.getWordDefinition(1);
    for (int failure = 0; failure < 25; ++failure) {
        loseReply();
    }
    game.takeCalls();
    // No request is left whose answer could show that the server is back, so this call reports it.
    // The second call below does nothing, as the server no longer counts as lost.
    backEnd.onServerAnswers();
    EXPECT_EQ(game.takeCalls(), "back");
    reply(R"({"word":"STOP"})");
    backEnd.onServerAnswers();
    EXPECT_EQ(game.takeCalls(), "");

    // A connection made again, as the host makes one when the network comes back, is a return once the
    // sign-in that follows names the player.
    backEnd.logOut();
    game.takeCalls();
    EXPECT_EQ(reply(R"({"token":"temporary"})"), "login");
    backEnd.loginAsAnon("Guest7", "");
    EXPECT_THAT(reply(R"({"user_id":7, "nickname":"Guest7", "token":"t2", "stones":1000, "bonus_skip_count":5,
                          "bonus_hint_count":4, "bonus_solve_count":2})"),
                testing::EndsWith("back"));
    // The four returns are the one after three losses, the one after the error, the one reported
    // from outside and the one by the new sign-in.
    EXPECT_EQ(heard, 4);
}

TEST_F(RepliesTest, AnUnusableReplyEndsItsRequest) {
    // Each body is paired with the calls expected ahead of the failure. Text that does not parse,
    // like the million unclosed brackets, brings alert 50001, and a reply that names another
    // action brings 50002. In the list of errors, an entry without a code counts as -1, 80512
    // becomes a ban and the rest are told by their number. The last three parse but hold no
    // definition, so they fail without an alert; the 200,000 closed brackets also show that deep
    // nesting does not exhaust the stack.
    const std::pair<std::string, std::string> cases[]{
        {"", "popup alert(50001) "},
        {"<html>", "popup alert(50001) "},
        {std::string(1'000'000, '['), "popup alert(50001) "},
        {R"({"data_encrypted":"AAAAAAAAAAAAAAAAAAAAAA=="})", "popup alert(50001) "},
        {R"({"data_encrypted":5})", "popup alert(50001) "},
        {R"({"action":"send_game", "data_public":{}})", "popup alert(50002) "},
        {R"({"action":5, "data_public":{}})", "popup alert(50002) "},
        {R"({"errors":[{"error_message":"x"}, {"error_code":80512}, 5, {"error_code":7}], "data_public":{}})",
         "popup alert(-1) ban popup alert(-1) popup alert(7) "},
        {R"({"action":"get_definition", "errors":5})", ""},
        {"[0.00000000000000000001e-2147483639]", ""},
        {std::string(200'000, '[') + std::string(200'000, ']'), ""},
    };
    for (const auto& [body, errors] : cases) {
        // Succeeds only if the reply before has ended its request, so it also checks that no case
        // leaves the client busy.
        ASSERT_TRUE(backEnd.getWordDefinition(1));
        // Shows just the start of the body on a mismatch, since some are hundreds of thousands of
        // characters long.
        EXPECT_EQ(respond(body), errors + "failed(get_definition)") << body.substr(0, 100);
    }
}

TEST_F(RepliesTest, AReplyThatLacksWhatItsScreenNeedsIsAFailure) {
    backEnd.getLeaderboard("en", 0, 10, false);
    // The reply has to be for the language that was asked for, or the screen would show the wrong
    // list.
    EXPECT_EQ(reply(R"({"language":"de", "leaderboard":[]})"), "failed(get_leaderboard)");
    backEnd.getUserGameProgress(7, "en");
    EXPECT_EQ(reply(R"({"overall":{}, "challenge":{}, "best":{}, "last":[]})"),
              "failed(get_user_gameprogress)");
    backEnd.sendBonuses({.stones = 1});
    // Incomplete totals bring an alert as well, whereas the two lists above fail without one.
    EXPECT_EQ(reply(R"({"stones":5})"), "popup alert(50001) failed(send_bonuses)");
}

TEST_F(RepliesTest, AReplyNeverDeliversTheDataOfTheOneBefore) {
    backEnd.getWordDefinition(1);
    reply(R"({"definition":"a bar"})");
    backEnd.getWordDefinition(2);
    // The reply is well formed but empty. An empty definition shows that nothing of "a bar" was
    // left over from the first.
    EXPECT_EQ(respond(R"({"data_public":{}})"), "definition()");
}

TEST_F(RepliesTest, AResultOrAFailureMaySendTheNextRequest) {
    backEnd.getWordDefinition(1);
    // Sends from within the delivery itself, so the client must be done with the old request
    // before it calls the game. The first definition sends the second request, and the failure on
    // "{}" sends the third.
    game.onCall = [&] { EXPECT_TRUE(backEnd.getWordDefinition(2)); };
    reply(R"({"definition":"first"})");
    respond("{}");
    // Otherwise the third result would send a fourth request.
    game.onCall = nullptr;
    EXPECT_EQ(reply(R"({"definition":"third"})"), "definition(third)");
}

TEST_F(RepliesTest, TheLeaderboardPlacesALoggedInPlayer) {
    backEnd.getLeaderboard("en", 0, 10, false);
    // The player's id is in the request without being passed to getLeaderboard(); the client takes
    // it from the signed-in user.
    EXPECT_THAT(
        game.remoteLog,
        HasSubstr(
            R"({ "user_id":7, "language":"en", "offset":0, "count":10, "mp_mode":"all", "time_mode":"all"})"));
    EXPECT_EQ(
        reply(R"({"language":"en", "offset":0, "score":50, "rank":3, "ranks_count":9, "leaderboard":[]})"),
        "leaderboard([] 50 3 9)");
}

TEST_F(RepliesTest, AnUploadUpdatesTheUsersBalancesAndNeedsAPlayedWord) {
    playWord();
    backEnd.sendGame({});
    reply(R"({"stones":9, "bonus_skip_count":3, "bonus_hint_count":2, "bonus_solve_count":1})");
    EXPECT_EQ(backEnd.GetCurrentUser()->balances, (Balances{9, 3, 2, 1}));

    // The first game used up the played word, so both calls are turned down here, each with its
    // own alert, and nothing is kept for later.
    EXPECT_FALSE(backEnd.sendGame({}));
    EXPECT_FALSE(backEnd.sendMultiplayerGame(1, 2, 3, {}));
    EXPECT_EQ(game.takeCalls(), "popup alert(30100) popup alert(30100)");
}

TEST_F(RepliesTest, AnAbsurdBalanceLeavesRoomForTheGamesSums) {
    backEnd.closeRoom(1, true);
    // The largest int is cut to 1,000,000,000, which leaves 1,147,483,647 to add before a sum
    // overflows. The other three are small and pass unchanged.
    EXPECT_THAT(reply(R"({"stones":2147483647, "bonus_skip_count":0, "bonus_hint_count":1,
                          "bonus_solve_count":2})"),
                HasSubstr("(1000000000 0 1 2)"));
}

TEST_F(RepliesTest, AReplyWithoutAllFourTotalsIsRefusedAndChangesNoBalance) {
    // Each entry pairs an action with a call that tells whether its request went out. For the
    // uploads the client's being busy tells it, because the request may be that of an older
    // upload.
    const std::pair<std::string, std::function<bool()>> requests[]{
        {"migrate_user", [this] { return backEnd.migrateUser("Guest", 7, ""); }},
        {"send_bonuses", [this] { return backEnd.sendBonuses({.stones = 1}); }},
        {"approve_achievement", [this] { return backEnd.approveAchievement(achievements_enum::Rate, 100); }},
        // The outbox keeps an upload whose answer was of no use, and sends it again first.
        {"send_game",
         [this] {
             playWord();
             backEnd.sendGame({});
             return backEnd.isBusy();
         }},
        {"send_multiplayer_game",
         [this] {
             playWord();
             backEnd.sendMultiplayerGame(1, 2, 3, {});
             return backEnd.isBusy();
         }},
        {"send_multiplayer_game", [this] { return backEnd.skipMultiplayerGame(1, 5, "en", 4); }},
        {"close_multiplayer_game", [this] { return backEnd.closeRoom(1, false); }},
    };
    // Each breaks the rule in its own way: no totals at all, one total given as text, and one that
    // is negative. The three good totals beside a bad one must not be taken over either.
    const char* replies[]{
        R"({"user_id":7, "achievements":[], "is_finish":1})",
        R"({"user_id":7, "stones":1, "bonus_skip_count":1, "bonus_hint_count":1, "bonus_solve_count":"1"})",
        R"({"user_id":7, "stones":1, "bonus_skip_count":-1, "bonus_hint_count":1, "bonus_solve_count":1})",
    };
    for (const auto& [action, send] : requests) {
        for (const char* data : replies) {
            ASSERT_TRUE(send()) << action;
            EXPECT_EQ(reply(data), "popup alert(50001) failed(" + action + ")") << action << data;
            EXPECT_EQ(backEnd.GetCurrentUser()->balances, (Balances{1000, 5, 4, 2})) << action << data;
        }
        // The kept uploads go before any other, so the server has them before the next action is tried.
        for (; backEnd.countWaitingUploads() > 0; game.takeCalls()) {
            backEnd.sendOutbox();
            // The totals equal those from the sign-in, so emptying the outbox leaves the balances
            // that the next action is checked against.
            reply(R"({"stones":1000, "bonus_skip_count":5, "bonus_hint_count":4, "bonus_solve_count":2})");
        }
    }
}

TEST_F(RepliesTest, AchievementsReplaceTheUsersList) {
    backEnd.sendAchievements({});
    reply(R"({"achievements":[
        {"name":"rate", "stage":2, "stage_count":3, "approved_count":1, "x_per_stage":[1, "2", 3, 4, 5, 6, 7],
         "stones_per_stage":[10, 20]},
        {"name":"win_x_mp", "stage":1, "stage_count":5, "x_per_stage":[]},
        {"name":"new", "stage":0, "stage_count":1, "x_per_stage":[], "stones_per_stage":[]}]})");
    using testing::_;
    // Stages are brought to exactly five numbers: of seven the last two are dropped, the text "2"
    // becomes 0, and a list of two is filled up with zeros. An entry that lacks one of its lists,
    // as "win_x_mp" does, is left out, while one with an unfamiliar name stays as Unknown. A
    // missing approved count is 0.
    EXPECT_THAT(backEnd.GetCurrentUser()->achievements,
                ElementsAre(FieldsAre(achievements_enum::Rate, 2, 3, 1, ElementsAre(1, 0, 3, 4, 5),
                                      ElementsAre(10, 20, 0, 0, 0)),
                            FieldsAre(achievements_enum::Unknown, 0, 1, 0, _, _)));

    backEnd.approveAchievement(achievements_enum::Rate, 100);
    reply(R"({"stones":1100, "bonus_skip_count":5, "bonus_hint_count":4, "bonus_solve_count":2})");
    // An approval empties the list, so no stage or count from before it stays in use.
    EXPECT_TRUE(backEnd.GetCurrentUser()->achievements.empty());
}

} // namespace
} // namespace backend
