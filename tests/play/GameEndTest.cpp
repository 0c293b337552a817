/*
 * Ends games in many states of the network and checks that each result reaches the server once and
 * that the device's wallet agrees with it afterwards. A finished game goes into the outbox, is
 * uploaded from there, and the answer brings new totals and lets the reached stations be claimed;
 * the tests disturb one of these steps by cutting, holding, failing or replacing requests. The
 * fixtures differ in what is set up before the test body: nothing started, a single game, offline
 * games, a guest, or a round of a match. Network switches have to be set before the step they are
 * meant to disturb, since requests leave as soon as a game ends.
 */
#include "Home/HomeScreen.h"
#include "Match/MatchProgressionScreen.h"
#include "Wire/Stakes.h"
#include "play/Player.h"
#include "services/Files.h"
#include "support/TestPlayer.h"

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class GameEndTest : public testing::Test {
protected:
    // Returns without waiting for the result screen, so that a test can still change the network
    // or look for a popup between the quit and the result.
    void confirmQuitting() {
        game.use("quit");
        game.tap("Yes");
    }

    // The result screen opens with its first request still out.
    void finishWithASlowServer() {
        confirmQuitting();
        // Requests sent within this second are still answered; those after it stay open until the
        // test lets the replies go.
        game.wait(1);
        game.network.holding = true;
        ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    }

    // The two seconds after the screen has opened are there to catch a late reply or error that
    // would lead away from it. The sound must have been heard exactly once, which a result that
    // opens a second time would break.
    void expectTheResultToStay() {
        ASSERT_TRUE(game.waitForScene<GameOverScreen>(3));
        game.wait(2);
        EXPECT_TRUE(game.running<GameOverScreen>());
        EXPECT_TRUE(game.shows("FISH"));
        EXPECT_EQ(game.timesHeard("Noooo"), 1);
    }

    // FISH is the word that the player loses on, so the result shows it, and its definition is
    // what the definition button has to bring.
    Player game{withWords({"FISH: An animal with gills."})};
};

class SingleGameEndTest : public GameEndTest {
protected:
    SingleGameEndTest() { game.startGame(); }

    // Ends the game with the server away, and starts the next one.
    void playAgainWhileTheUploadIsResent() {
        game.network.cut = true;
        confirmQuitting();
        ASSERT_TRUE(game.waitForScene<GameOverScreen>());
        // The error popup may or may not have come up by now. If it has, it must be closed first,
        // or the tap on the button below would not reach it.
        if (game.showsServerError()) {
            game.tapBeside();
        }
        game.tap("btn_return.png");
    }
};

// Being offline differs from a cut network: offline the game sends no request at all, while on a
// cut network it keeps trying and failing. Five words make a score of 100, which the server pays
// with 10 stones.
TEST_F(SingleGameEndTest, AnOfflineGameIsPaidOnceTheGameIsBackOnlineAndSaysSoMeanwhile) {
    const int stones = game.serverBalances().stones;
    findWords(game, 5);
    game.setOffline(true);
    // Drops the requests made since the start, so that the empty list expected below speaks of the
    // end of the game alone.
    game.network.sent.clear();
    confirmQuitting();
    expectTheResultToStay();
    EXPECT_THAT(game.network.actions(), IsEmpty());
    EXPECT_EQ(game.state().wallet.balances().stones, stones) << "no stones that the server has not paid";
    EXPECT_TRUE(game.showsText("gosPaidOnceOnline"));
    // The five finds do reach a station, as the claim at the end of this test shows, but it must
    // not count as a waiting reward before the server has the game.
    EXPECT_EQ(game.state().achievements.badgeAmount, 0);

    // The first request that the server answers lets the game follow.
    game.setOffline(false);
    game.choose("btn_find.png");
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score > 0"), 1);
    EXPECT_EQ(game.serverBalances().stones, stones + 10);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
    EXPECT_FALSE(game.showsText("gosPaidOnceOnline"));
    EXPECT_THAT(game.network.last("send_achievements"), HasSubstr("guess_word_x"));
}

// The request arrives and only its reply is held, so the server has the game while the device
// cannot know it. The device has to keep the game as unpaid, and the count at the end shows that
// this does not enter it twice.
TEST_F(SingleGameEndTest, AServerThatTakesTheGameAndNeverAnswersHoldsNoButton) {
    findWords(game, 5);
    game.network.holding = true;
    game.use("quit");
    game.tap("Yes");
    game.wait(0.1f);
    EXPECT_FALSE(game.shows("Yes"));
    ASSERT_TRUE(game.waitForScene<GameOverScreen>(6));
    EXPECT_TRUE(game.showsText("gosPaidOnceOnline"));
    game.tap("btn_return.png");
    EXPECT_TRUE(game.waitForScene<GameScreen>(3));

    game.releaseReplies();
    game.settle();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score > 0"), 1);
}

TEST_F(SingleGameEndTest, AGameThatCannotBeKeptOnTheDeviceIsStillSentAndTheResultSaysSo) {
    const std::filesystem::path outbox = game.dataFolder.path / "outbox";
    // A plain file takes the place of the outbox folder, so that no upload can be written below
    // that path. The game is then held in memory alone, and the result must not promise that it
    // will be paid whenever the device is online again.
    std::filesystem::remove_all(outbox);
    engine::replaceFile(outbox, "in the way");
    findWords(game, 5);
    game.setOffline(true);
    confirmQuitting();
    ASSERT_TRUE(game.waitForScene<GameOverScreen>(3));
    game.settle();
    EXPECT_TRUE(game.showsText("gosNotKept"));
    EXPECT_FALSE(game.showsText("gosPaidOnceOnline"));

    game.setOffline(false);
    game.choose("btn_find.png");
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score > 0"), 1);
    EXPECT_FALSE(game.showsText("gosNotKept"));
    EXPECT_THAT(game.takeErrors(), testing::Each(HasSubstr("cannot write")));
}

TEST_F(SingleGameEndTest, AnUploadAnsweredWithAnErrorLeadsToTheResult) {
    // The failure covers one request only. The error popup comes first and must not keep the
    // result from opening after it.
    game.network.failNext("send_game");
    confirmQuitting();
    game.wait(0.2f);
    EXPECT_TRUE(game.showsServerError());
    expectTheResultToStay();
}

// The server takes the game only once it has counted enough of the player's real time for it, and says so
// before the result shows or after it.
class PostponedGameTest : public SingleGameEndTest, public testing::WithParamInterface<bool> {};

// The error code here means that the game is postponed, not lost: no popup appears and the upload
// stays in the outbox. If the answer comes after the result has opened, the text must change from
// the one for an unreachable server to the one for a later payment.
TEST_P(PostponedGameTest, IsPaidLaterAndTheResultSaysSoWithoutAnError) {
    const bool answersLate = GetParam();
    const int stones = game.serverBalances().stones;
    findWords(game, 5);
    game.network.failNext("send_game", backend::ErrorCode::RealTimeShort);
    game.network.holding = answersLate;
    confirmQuitting();
    game.wait(0.2f);
    EXPECT_FALSE(game.showsServerError());
    ASSERT_TRUE(game.waitForScene<GameOverScreen>(6));
    if (answersLate) {
        EXPECT_TRUE(game.showsText("gosPaidOnceOnline"));
        game.releaseReplies();
    }
    game.settle();
    EXPECT_FALSE(game.showsServerError());
    ASSERT_TRUE(game.running<GameOverScreen>());
    EXPECT_TRUE(game.showsText("gosPaidLater"));
    EXPECT_FALSE(game.showsText("gosPaidOnceOnline"));
    EXPECT_EQ(game.backEnd().countWaitingUploads(), 1u);

    // The refusal was set for a single request, so the next try, within this minute, is accepted
    // and pays the 10 stones.
    game.wait(60);
    game.settle();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score > 0"), 1);
    EXPECT_EQ(game.serverBalances().stones, stones + 10);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
    EXPECT_FALSE(game.showsText("gosPaidLater"));
}

// Bool() runs the test with false, where the answer comes before the result, and with true, where
// it is held until the result shows.
INSTANTIATE_TEST_SUITE_P(AnswersLate, PostponedGameTest, testing::Bool());

// The name carries on from AnUploadAnsweredWithAnErrorLeadsToTheResult, as do the others that
// begin with SoDoes: each is another trouble that must still lead to the result.
TEST_F(SingleGameEndTest, SoDoesAnUnreadableAnswerToTheStations) {
    game.network.replaceNextReply("send_achievements", "{}");
    confirmQuitting();
    expectTheResultToStay();
}

TEST_F(SingleGameEndTest, SoDoesAServerThatHasGone) {
    game.network.cut = true;
    confirmQuitting();
    // Once the upload has been given up.
    game.settle();
    expectTheResultToStay();
}

TEST_F(SingleGameEndTest, AServerAwayForAMinuteAsTheGameEndsStillGetsTheGame) {
    findWords(game, 5);
    game.network.cut = true;
    confirmQuitting();
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    expectTheResultToStay();
    // Together with the two seconds of the check above this stays under a minute, while the upload
    // is still being resent. The tests below wait 150 seconds to get past the last resend.
    game.wait(50);
    game.network.cut = false;
    game.settle();
    EXPECT_TRUE(game.running<GameOverScreen>());
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score > 0"), 1);
}

TEST_F(SingleGameEndTest, AGameWhoseResendsRanOutGoesOnItsOwnOnceTheServerIsBack) {
    findWords(game, 5);
    game.network.cut = true;
    confirmQuitting();
    // Long after the last resend, and then a quiet try a minute.
    game.wait(150);
    // Nothing is on its way any more, so the next request can only come from the outbox's own try.
    // One minute must bring exactly one of them: more would burden a server that is away, none
    // would leave the game unpaid.
    ASSERT_FALSE(game.backEnd().isBusy());
    const int tries = game.network.count("send_game");
    game.wait(60);
    EXPECT_EQ(game.network.count("send_game"), tries + 1);
    game.network.cut = false;
    game.wait(60);
    game.settle();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score > 0"), 1);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
}

TEST_F(SingleGameEndTest, AGameWhoseResendsRanOutGoesAtOnceWhenTheHostFindsTheServerBack) {
    findWords(game, 5);
    game.network.cut = true;
    confirmQuitting();
    game.wait(150);
    game.network.cut = false;
    // As the desktop's look at the server reports it, well before the outbox's own quiet try.
    game.backEnd().onServerAnswers();
    ASSERT_TRUE(game.waitUntil(
        [&] { return game.server.number("SELECT count(*) FROM games WHERE score > 0") == 1; }, 5));
}

TEST_F(SingleGameEndTest, SoDoesAResendThatHangs) {
    game.network.cut = true;
    confirmQuitting();
    // The first upload has to fail visibly before the network changes. Lifting the cut and holding
    // the replies then lets the resend go out without an answer, and the result must open while
    // that request is still open.
    ASSERT_TRUE(game.waitUntil([&] { return game.showsServerError(); }));
    game.network.cut = false;
    game.network.holding = true;
    expectTheResultToStay();
    EXPECT_TRUE(game.backEnd().isBusy());
}

TEST_F(SingleGameEndTest, SoDoesARefusedUpload) {
    game.network.holding = true;
    // This request is held without a reply and occupies the back end, so the upload cannot go out
    // when the game ends. The result must not wait for it.
    ASSERT_TRUE(game.backEnd().getRandomWord());
    confirmQuitting();
    expectTheResultToStay();
}

TEST_F(SingleGameEndTest, AGameThatEndsWhileTheOneBeforeIsStillResentIsPaidToo) {
    const int stones = game.serverBalances().stones;
    findWords(game, 5);
    // A failed ASSERT in a helper ends only the helper. This macro ends the test as well, which
    // would otherwise go on with a game that was not started.
    ASSERT_NO_FATAL_FAILURE(playAgainWhileTheUploadIsResent());
    findWords(game, 5);
    quitGame(game);
    EXPECT_TRUE(game.showsText("gosPaidOnceOnline"));
    EXPECT_TRUE(game.backEnd().isBusy()) << "the first game is still being sent";

    game.network.cut = false;
    game.settle();
    // Both uploads must arrive as games of their own: two games of five words pay 10 stones each,
    // so the total rises by 20.
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score > 0"), 2);
    EXPECT_EQ(game.serverBalances().stones, stones + 20);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
    EXPECT_FALSE(game.showsText("gosPaidOnceOnline"));
}

TEST_F(SingleGameEndTest, TheStationsOfAGameWhoseUploadGetsThroughLateAreClaimed) {
    findWords(game, 2);
    game.network.cut = true;
    confirmQuitting();
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    // Waits for a late resend, long after the first try has failed, so that the stations have to
    // be claimed by the answer to a resend and not by the end of the game.
    ASSERT_TRUE(game.waitUntil([&] { return game.network.count("send_game") >= 17; }, 90));
    game.network.cut = false;
    game.settle();
    EXPECT_THAT(game.network.last("send_achievements"), HasSubstr("guess_word_x"));
    EXPECT_EQ(game.server.number("SELECT stage FROM achievements WHERE name = 'guess_word_x'"), 1);
    // A row whose stage is above its approved one stands for a reward that is reached but not
    // collected. The badge has to show the number of these rows.
    EXPECT_EQ(game.state().achievements.badgeAmount,
              game.server.number("SELECT count(*) FROM achievements WHERE stage > approved"));
}

// One find is made, but the prepared answer speaks of two, which is enough for the station
// guess_word_x. The device therefore claims it, the server finds no such record and leaves it out,
// and the device has to follow the server.
TEST_F(SingleGameEndTest, AStationThatTheServerDoesNotRaiseIsNotShownAsAWaitingReward) {
    // An answer that claims more than the server's records show.
    game.network.answerNext("send_game", R"({"stones":1000, "bonus_skip_count":5, "bonus_hint_count":5,
        "bonus_solve_count":2, "max_guessed_word":2, "guessed_percent":0, "max_guessed_anagram":0})");
    findWords(game, 1);
    confirmQuitting();
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    game.settle();
    // Makes sure that the claim was really sent. Without this check the count of 0 below would
    // also hold for a device that never asked.
    EXPECT_TRUE(std::ranges::any_of(game.network.sent, [](const TestNetwork::Sent& sent) {
        return sent.action == "send_achievements" && sent.json.find("guess_word_x") != std::string::npos;
    }));
    EXPECT_EQ(game.server.number("SELECT count(*) FROM achievements WHERE name = 'guess_word_x'"), 0);
    EXPECT_EQ(game.state().achievements.badgeAmount,
              game.server.number("SELECT count(*) FROM achievements WHERE stage > approved"));
    const Station station = Station::of(backend::achievements_enum::GuessWordX).value();
    EXPECT_FALSE(game.state().achievements.isRewardWaiting(station));

    // Reached on the server's records too, it fires again.
    game.tap("btn_return.png");
    // Two real finds in one game put the server's records where the prepared answer had claimed
    // them to be, so the earlier claim must not have marked the station as done.
    findWords(game, 2);
    quitGame(game);
    game.settle();
    EXPECT_EQ(game.server.number("SELECT stage FROM achievements WHERE name = 'guess_word_x'"), 1);
    EXPECT_TRUE(game.state().achievements.isRewardWaiting(station));
}

TEST_F(SingleGameEndTest, TheFortyFiveSecondRunGoesOnAcrossARestart) {
    const auto inRun = [&] {
        // With no row for the station max() gives NULL, which coalesce turns into 0, so "never
        // reached" and "stage 0" read the same.
        return game.server.number(
            "SELECT coalesce(max(stage), 0) FROM achievements WHERE name = 'guess_x_in_45'");
    };
    // Seven finds are too few for the stage, and so are the five after the restart. Only when the
    // run is carried over do they add up to twelve and reach it.
    findWords(game, 7);
    quitGame(game);
    game.settle();
    ASSERT_EQ(inRun(), 0);

    game.startSignedIn();
    game.startGame();
    findWords(game, 5);
    quitGame(game);
    game.settle();
    EXPECT_EQ(inRun(), 1) << "twelve finds within 45 seconds of play";
    EXPECT_TRUE(game.state().achievements.isRewardWaiting({AchievementLines::Commuter, 2}));
}

// The device cannot have seen the changed totals before its request is refused. It must ask again
// and take over all four numbers as they are; the refused definition adds no stone to the 1234.
TEST_F(SingleGameEndTest, AfterARefusedRequestTheDeviceShowsTheServersTotals) {
    quitGame(game);
    game.settle();
    // Changed elsewhere, as by another device of the player's.
    const backend::Balances elsewhere{1234, 1, 2, 3};
    game.setServerBalances(elsewhere);
    game.network.failNext("send_bonuses", backend::ErrorCode::WrongParams);
    game.tap("btn_find.png");
    game.settle();
    EXPECT_EQ(game.network.count("send_bonuses"), 2) << "the refused one and the question that follows it";
    EXPECT_EQ(game.state().wallet.balances(), elsewhere);
}

// The skip is used in the second game, while the first one's upload is still out. The late answer
// carries totals from which the server has not yet taken that skip, so the device has to subtract
// it again; otherwise the player would get it back until the next upload.
TEST_F(SingleGameEndTest, ALateAnswerLeavesTheAidsThatTheGameUnderWayHasUsed) {
    ASSERT_NO_FATAL_FAILURE(playAgainWhileTheUploadIsResent());
    const int skips = game.state().wallet.balances().skips;
    game.use("skip");
    ASSERT_EQ(game.state().wallet.balances().skips, skips - 1);

    game.network.cut = false;
    ASSERT_TRUE(game.waitUntil([&] { return game.backEnd().countWaitingUploads() == 0; }));
    EXPECT_TRUE(game.running<GameScreen>());
    EXPECT_EQ(game.state().wallet.balances().skips, skips - 1);
    quitGame(game);
    game.settle();
    EXPECT_EQ(game.serverBalances().skips, skips - 1);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
}

// The server still counts five skips, since the game that used three of them has not arrived.
// After the restart the device must work out 5 - 3 = 2 from the waiting upload, and the third
// attempt in the new game must not take the number below 0.
TEST_F(GameEndTest, ARestartWithoutTheServerShowsAndSpendsOnlyTheAidsThatTheWaitingGamesLeft) {
    game.ownAids(5, 0, 0);
    game.startGame();
    findWords(game, 1);
    game.setOffline(true);
    for (int skip = 0; skip < 3; ++skip) {
        game.use("skip");
    }
    quitGame(game);
    ASSERT_EQ(game.state().wallet.balances().skips, 2);

    game.start();
    game.settle();
    EXPECT_EQ(game.state().wallet.balances().skips, 2);
    game.startGame();
    // The buttons are read only when the player has the turn.
    waitForTurn(game);
    EXPECT_EQ(game.aidsShown().at(0), 2);
    for (int skip = 0; skip < 3; ++skip) {
        game.use("skip");
    }
    EXPECT_EQ(game.aidsShown().at(0), 0);
    EXPECT_EQ(game.state().wallet.balances().skips, 0);
}

TEST_F(GameEndTest, AnOpenSideMenuShowsTheStonesOfAnUploadThatLandsMeanwhile) {
    game.startGame();
    findWords(game, 5);
    const int stones = game.serverBalances().stones;
    game.network.cut = true;
    quitGame(game);
    if (game.showsServerError()) {
        game.tapBeside();
    }
    game.tap("btn_quit.png");
    ASSERT_TRUE(game.waitForScene<HomeScreen>());
    game.wait(1);
    game.toggleSideMenu();
    ASSERT_TRUE(game.shows(std::to_string(stones)));

    // A resend of the upload gets through.
    game.network.cut = false;
    game.settle();
    const int paid = game.serverBalances().stones;
    // If nothing had been paid, both texts would be the same and the last check would pass without
    // the open menu having changed.
    ASSERT_GT(paid, stones);
    EXPECT_TRUE(game.shows(std::to_string(paid)));
}

// Two changes meet here: the server gains ten skips, and the device has used one that the server
// does not know of. With 5 on the server at first, the answer brings 15 and the button has to show
// 14.
TEST_F(SingleGameEndTest, TheAidButtonsFollowTotalsThatArriveDuringTheGame) {
    ASSERT_NO_FATAL_FAILURE(playAgainWhileTheUploadIsResent());
    game.use("skip");
    // Bought on another device meanwhile.
    backend::Balances elsewhere = game.serverBalances();
    elsewhere.skips += 10;
    game.setServerBalances(elsewhere);

    game.network.cut = false;
    ASSERT_TRUE(game.waitUntil([&] { return game.backEnd().countWaitingUploads() == 0; }));
    game.wait(0.1f);
    EXPECT_EQ(game.aidsShown().at(0), elsewhere.skips - 1);
}

// Both games reach the same station. Since the reward of the first is not collected in between,
// the second must neither announce it again nor raise the badge.
TEST_F(SingleGameEndTest, AStationFiresOnceUntilItsRewardIsCollected) {
    findWords(game, 2);
    confirmQuitting();
    game.wait(0.2f);
    EXPECT_TRUE(game.shows("New achievement!"));
    EXPECT_THAT(game.network.last("send_achievements"), HasSubstr("guess_word_x"));
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    game.settle();
    const int waiting = game.state().achievements.badgeAmount;

    game.tap("btn_return.png");
    findWords(game, 2);
    confirmQuitting();
    EXPECT_FALSE(game.waitFor("New achievement!", 3));
    EXPECT_EQ(game.state().achievements.badgeAmount, waiting);
    EXPECT_EQ(game.network.count("send_achievements"), 4);
    game.tap("btn_quit.png");
    EXPECT_TRUE(game.waitForScene<HomeScreen>());
}

TEST_F(SingleGameEndTest, TheLostWordsDefinitionWaitsForABusyServerAndEarnsOneStone) {
    const int stones = game.serverBalances().stones;
    finishWithASlowServer();
    // Two taps while the replies are held must lead to a single request, which the count of 1 in
    // the first pass of the loop checks.
    game.tap("btn_find.png");
    game.tap("btn_find.png");
    game.network.holding = false;
    for (int look = 1; look <= 2; ++look) {
        ASSERT_TRUE(game.waitFor("An animal with gills."));
        EXPECT_EQ(game.network.count("get_definition"), look);
        game.tapBeside();
        EXPECT_FALSE(game.shows("An animal with gills."));
        game.tap("btn_find.png");
    }
    // The definition is fetched anew for each look, but only the first one earns a stone. No word
    // was found in this game, so the game itself adds nothing.
    EXPECT_EQ(game.serverBalances().stones, stones + 1);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
}

TEST_F(SingleGameEndTest, TheDefinitionButtonWorksAgainAfterARefusal) {
    quitGame(game);
    game.settle();
    game.network.holding = true;
    game.backEnd().logOut();
    game.host.hasNetwork = false;
    game.releaseReplies();
    game.choose("btn_find.png");
    // The player is logged out and has no network, so the tap is turned down on the device and
    // nothing is sent. The button must not stay blocked by this, as the tap after the login shows.
    ASSERT_EQ(game.network.count("send_bonuses"), 0);

    game.host.hasNetwork = true;
    game.state().login();
    game.settle();
    game.tap("btn_find.png");
    EXPECT_TRUE(game.waitFor("An animal with gills."));
    EXPECT_EQ(game.network.count("send_bonuses"), 1);
}

// Games played offline one after the other, and a game that is closed with them in its outbox.
class OfflineGamesTest : public testing::Test {
protected:
    // Leaves the game offline with the last result showing. Each game scores 100 and waits in the
    // outbox, worth 10 stones.
    void playOffline(int games) {
        game.setOffline(true);
        for (int played = 0; played < games; ++played) {
            game.startGame();
            findWords(game, 5);
            quitGame(game);
        }
    }

    // With the server's clock moved on as far as the device's.
    void restartOnline() {
        // The server takes games only for real time that it has counted itself. If the device's
        // clock has gone on 90 seconds since the fixture was built, the server's is moved on by 90
        // too.
        game.server.setTime(game.server.now() + deviceClock() - began);
        game.setOffline(false);
        game.start();
        // The limit is wide because a new account may first have to grow into the time of the
        // games, each of which is postponed until then.
        ASSERT_TRUE(game.waitUntil(
            [&] { return game.backEnd().isLogin() && game.backEnd().countWaitingUploads() == 0; }, 600));
        game.settle();
    }

    std::time_t deviceClock() {
        game.state();
        return engine::services().clock();
    }

    // Must stay ahead of the two members below: members are initialised in the order of their
    // declaration, and both take their first value from the game.
    Player game{withWords({"FISH: An animal with gills."})};
    const int stones = game.serverBalances().stones;
    const std::time_t began = deviceClock();
};

TEST_F(OfflineGamesTest, GamesLeftInTheOutboxByAQuitArePaidOnceAtTheNextStart) {
    playOffline(3);
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games"), 0);
    restartOnline();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score = 100"), 3);
    EXPECT_EQ(game.serverBalances().stones, stones + 30);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
    // A second start must find the outbox empty. Here all games are counted, whatever their score,
    // so any repeated upload would show.
    restartOnline();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games"), 3);
}

TEST_F(OfflineGamesTest, AnUploadCutShortLosesItselfAloneAndThePlayerIsTold) {
    playOffline(3);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataFolder.path / "outbox")) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 3u);
    // The iterator gives the files in no fixed order. Sorting makes the choice of the damaged one
    // repeatable, and the middle one shows that neither neighbour is lost with it.
    std::ranges::sort(files);
    std::filesystem::resize_file(files[1], std::filesystem::file_size(files[1]) - 3);
    restartOnline();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score = 100"), 2);
    EXPECT_EQ(game.serverBalances().stones, stones + 20);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
    EXPECT_TRUE(game.showsPart(game.text("smUploadsDamaged").substr(0, 20)));
}

TEST_F(OfflineGamesTest, TwentyOfflineGamesAreAllAcceptedAsHonest) {
    playOffline(20);
    restartOnline();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE score = 100"), 20);
    EXPECT_EQ(game.serverBalances().stones, stones + 200);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
}

TEST_F(OfflineGamesTest, TheGamesOfAnOfflineStartAreKeptForTheNewAccountThatTakesThemUntilItHasHadTheirTime) {
    // The start without the server comes before the games, so they are played with no account
    // confirmed in this run. The sign-in as Dave follows only when the device is back online, and
    // the query checks that all three end up with him.
    game.setOffline(true);
    game.start();
    game.wait(1);
    playOffline(3);
    game.host.player = "Dave";
    restartOnline();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games JOIN players ON players.id = games.player_id "
                                 "WHERE nickname = 'Dave' AND score = 100"),
              3);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
}

// A guest's game waits for the server when the player signs in with a new game-service account, and merges
// the guest into it or not.
class GuestGameTest : public testing::TestWithParam<bool> {
protected:
    static GameSettings asGuest() {
        GameSettings settings = withWords({"FISH: An animal with gills."});
        // An empty player name makes the host report nobody signed in to the game service, so the
        // game runs as a guest.
        settings.player = "";
        return settings;
    }

    Player game{asGuest()};
};

TEST_P(GuestGameTest, GoesToTheAccountThatTakesTheGuestInOrWithTheGuest) {
    const bool merges = GetParam();
    game.setOffline(true);
    game.startGame();
    findWords(game, 5);
    quitGame(game);
    ASSERT_EQ(game.backEnd().countWaitingUploads(), 1u);

    game.host.player = "Carol";
    game.setOffline(false);
    // Cleared before the sign-in, so that the count of 0 below covers what is sent from here on.
    game.network.sent.clear();
    game.start();
    ASSERT_TRUE(game.waitUntil([&] { return game.showsPart(game.text("hsMergeAccounts_1")); }, 30));
    game.tapText(merges ? "gsQuitYes" : "gsQuitNo");
    game.waitForHome();
    // The account that took the guest in may have to grow into the real time of its game first.
    EXPECT_TRUE(game.waitUntil([&] { return game.backEnd().countWaitingUploads() == 0; }, 300));
    game.settle();
    // With a merge the guest's game is uploaded once, under the id of the account now signed in.
    // Without one it must not be sent at all, or the new account would be paid for a game of
    // someone else.
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games"), merges ? 1 : 0);
    if (merges) {
        EXPECT_THAT(game.network.last("send_game"),
                    HasSubstr(fmt::format(R"("user_id":{})", game.playerId())));
    } else {
        EXPECT_EQ(game.network.count("send_game"), 0);
    }
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
}

INSTANTIATE_TEST_SUITE_P(Merges, GuestGameTest, testing::Bool());

// The player has begun the first round of a match against Bob.
class RoundEndTest : public GameEndTest {
protected:
    // Opens the room and the turn on the server through a second connection of the same player,
    // then copies the room and the seed into the match state. This has to happen before startGame,
    // which begins the round from that state. The requests so far are dropped, so tests see those
    // of the round alone.
    RoundEndTest() {
        TestPlayer self = TestPlayer::signedIn(game.server.port(), game.host.player);
        MatchState& match = game.state().match;
        match.multiplayer = true;
        match.opponent = "Bob";
        match.round = 1;
        match.roomId = self.createRoom(TestPlayer::signedIn(game.server.port(), "Bob").id);
        match.seed = self.startTurn(match.roomId, 1).number("seed");
        game.ownAids(3, 3, 3);
        game.startGame();
        game.network.sent.clear();
    }

    template <typename Scene>
    void expectContinueToLeadTo() {
        // The server has to be done with the round before the tap, as Continue does not lead on
        // earlier. Tests expect the match's progress after a round taken in the usual way, and the
        // home screen after one that was rejected, overtaken, postponed or answered without use.
        ASSERT_TRUE(game.waitForScene<GameOverScreen>());
        game.settle();
        game.tap("Continue");
        EXPECT_TRUE(game.waitForScene<Scene>(2));
    }
};

TEST_F(RoundEndTest, ThePlayerGoesOnOnlyOnceTheServerHasTheRound) {
    game.use("solve");
    findWords(game, 4);
    finishWithASlowServer();
    EXPECT_FALSE(game.shows("btn_share.png"));
    // This tap comes while the replies are held and must not leave the screen. After the release
    // the stations are claimed once before the upload and once after it, in exactly this order.
    game.tap("Continue");
    game.wait(1);
    game.releaseReplies();
    EXPECT_THAT(game.network.actions(), ElementsAre("send_achievements", "get_roominfo",
                                                    "send_multiplayer_game", "send_achievements"));
    // Four found words at 20 points each make 80; the word given by the solve aid adds nothing.
    EXPECT_EQ(game.server.sql("SELECT score, is_round FROM games"), (TestServer::Table{{"80", "1"}}));
    EXPECT_EQ(game.server.number("SELECT stage FROM rooms"), 2);
    EXPECT_EQ(game.state().match.challengeState, 2);
    EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
    expectContinueToLeadTo<MatchProgressionScreen>();
}

TEST_F(RoundEndTest, AStationReachedInTheRoundRisesOnceTheRoundIsUploaded) {
    findWords(game, 10);
    quitGame(game);
    game.settle();
    EXPECT_FALSE(game.showsServerError());
    EXPECT_EQ(game.server.number("SELECT stage FROM achievements WHERE name = 'guess_x_word_in_game'"), 1);
    EXPECT_EQ(game.state().achievements.badgeAmount,
              game.server.number("SELECT count(*) FROM achievements WHERE stage > approved"));
    expectContinueToLeadTo<MatchProgressionScreen>();
}

TEST_F(RoundEndTest, AServerAwayForAMinuteAsTheRoundEndsStillGetsTheRound) {
    findWords(game, 4);
    confirmQuitting();
    game.wait(1);
    // Cut one second after the quit, so the trouble starts in the middle of the round's requests
    // and not before the first of them.
    game.network.cut = true;
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    game.wait(55);
    EXPECT_TRUE(game.running<GameOverScreen>());
    game.network.cut = false;
    game.settle();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE is_round = 1"), 1);
    EXPECT_EQ(game.server.number("SELECT stage FROM rooms"), 2);
}

TEST_F(RoundEndTest, ARoundThatTheServerHasNotHadTheTimeForIsTakenLaterAndTheResultSaysSo) {
    findWords(game, 4);
    game.network.failNext("send_multiplayer_game", backend::ErrorCode::RealTimeShort);
    quitGame(game);
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    game.settle();
    EXPECT_FALSE(game.showsServerError());
    ASSERT_TRUE(game.running<GameOverScreen>());
    EXPECT_TRUE(game.showsText("gosRoundLater"));
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games"), 0);

    game.wait(60);
    game.settle();
    EXPECT_EQ(game.server.number("SELECT count(*) FROM games WHERE is_round = 1"), 1);
    EXPECT_EQ(game.server.number("SELECT stage FROM rooms"), 2);
    EXPECT_FALSE(game.showsText("gosRoundLater"));
    // The round has arrived by now, but the result had already been told to go on without it, so
    // Continue leads home.
    expectContinueToLeadTo<HomeScreen>();
}

TEST_F(RoundEndTest, AClockThatTheQuitPopupLeftRunningRunsUntilTheResult) {
    game.use("quit");
    game.tap("No");
    // These 5.5 seconds pass after the popup was closed with No. The rest of the 7 goes by around
    // the two popups and until the result opens, so a clock stopped by the first popup would fall
    // short.
    game.wait(5.5f);
    quitGame(game);
    game.settle();
    EXPECT_EQ(game.server.number("SELECT seconds FROM games"), 7);
}

TEST_F(RoundEndTest, TheUploadWaitsForAnEarlierRequest) {
    game.network.holding = true;
    ASSERT_TRUE(game.backEnd().getRandomWord());
    quitGame(game);
    game.wait(1);
    game.network.holding = false;
    expectContinueToLeadTo<MatchProgressionScreen>();
}

TEST_F(RoundEndTest, AReplayThatTheOpponentOvertookCostsNothingOnEitherSide) {
    quitGame(game);
    game.settle();
    game.tap("Continue");
    TestPlayer self = TestPlayer::signedIn(game.server.port(), game.host.player);
    // Taken after the first round is settled and before the replay is charged, as this is what
    // both sides must come back to.
    const backend::Balances beforeReplay = game.serverBalances();
    // The replay, paid for on both sides as the screen between rounds does, and then Bob's first round.
    MatchState& match = game.state().match;
    match.challengeState = self.startTurn(match.roomId, 3).number("stage");
    game.state().wallet.setServerTotals(game.playerId(), game.serverBalances());
    // Proves that the replay did cost stones. Otherwise the equal balances at the end would say
    // nothing about a refund.
    ASSERT_LT(game.state().wallet.balances().stones, beforeReplay.stones);
    // Bob's turn begins before the replay is uploaded, which makes the replay too late. Its three
    // words then earn nothing, and the price is given back.
    TestPlayer::signedIn(game.server.port(), "Bob").startTurn(match.roomId, 4);
    game.startGame();
    findWords(game, 3);
    quitGame(game);
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    game.settle();
    EXPECT_TRUE(game.showsWrapped(textAround("gosOvertakenReplay", backend::replayCostFor(4))))
        << testing::PrintToString(game.texts());
    expectContinueToLeadTo<HomeScreen>();
    EXPECT_EQ(game.serverBalances(), beforeReplay);
    EXPECT_EQ(game.state().wallet.balances(), beforeReplay);
}

// The same rejection as above, but for a first try. The text about the returned price must not
// appear, since nothing had been paid.
TEST_F(RoundEndTest, ARejectedRoundLeadsHome) {
    game.network.answerNext("send_multiplayer_game", R"({"rejected":true, "stage":2, "stones":1000,
        "bonus_skip_count":5, "bonus_hint_count":5, "bonus_solve_count":2})");
    confirmQuitting();
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    game.settle();
    EXPECT_FALSE(game.showsPart(text("gosOvertakenReplay_1"))) << "no replay was paid for";
    expectContinueToLeadTo<HomeScreen>();
}

TEST_F(RoundEndTest, ContinueComesBackAfterAReplyOfNoUse) {
    // The reply is readable and reports no error, yet holds neither a stage nor totals. Continue
    // must become usable all the same, or the player would be stuck on the result.
    game.network.replaceNextReply("send_multiplayer_game",
                                  R"({"action":"send_multiplayer_game","errors":[]})");
    confirmQuitting();
    expectContinueToLeadTo<HomeScreen>();
}

} // namespace
