/*
 * Starts the game against a test server and checks what the splash shows and sends until home
 * appears. The driver runs the game for a given number of seconds, while its network records the
 * requests and can cut, hold or spoil the replies. Since that record grows over several starts,
 * some tests clear it to see the requests of one start alone. Others change the clock, the host's
 * player, the files on the device or the rows on the server between two starts. The last tests
 * hand achievement lists straight to the sync, without a start.
 */
#include "Home/AchievementSync.h"
#include "Home/TutorialScreen.h"
#include "Play/GameScreen.h"
#include "Widgets/ProgressLoading.h"
#include "Wire/Cipher.h"
#include "home/HomeFixture.h"
#include "rules/Calendar.h"
#include "support/TestPlayer.h"

using namespace support;
using backend::achievements_enum;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Waits are given relative to this length, a little less to look while the title still runs and a
// little more to look after it. If the title changes, this value has to follow.
constexpr float titleSeconds = 5.47f;

class SplashTest : public HomeFixture {
protected:
    // Home counts as shown once this button is on the screen, so a negative check means that the
    // splash has not handed over yet.
    bool homeShows() { return game.shows("btn_4.png"); }
    bool mergeOffered() { return game.showsPart(game.text("hsMergeAccounts_1")); }
};

TEST_F(SplashTest, TheFirstStartDownloadsFourListsAndSlidesHomeInAfterTheTitle) {
    game.start();
    std::vector<float> leftToLoad;
    ASSERT_TRUE(game.waitUntil([&] {
        // A bar keeps the same value for many frames, so a value is noted only when it differs
        // from the last one. The bar runs downwards, a quarter for each of the four lists: 100,
        // 75, 50, 25. The word request follows the lists and ends the wait.
        for (const auto& bar : game.find("bar.png")) {
            const float percent = static_cast<ProgressLoading*>(bar.node)->getPercentage();
            if (leftToLoad.empty() || leftToLoad.back() != percent) {
                leftToLoad.push_back(percent);
            }
        }
        return game.network.count("get_random_word") > 0;
    }));
    EXPECT_THAT(leftToLoad, ElementsAre(100, 75, 50, 25));
    EXPECT_FALSE(game.showsText("hsLoadDictionary"));

    // This wait counts from the word request, not from the start. The flick tries to hurry the
    // title and must achieve nothing: no home, no settings button and no music yet.
    game.wait(titleSeconds - 0.5f);
    game.flick(0.1f, 0.7f);
    EXPECT_FALSE(homeShows());
    EXPECT_FALSE(game.shows("settings_btn.png"));
    EXPECT_EQ(game.getAudio().music, "");

    game.wait(1.4f);
    // The button has to be within a pixel of its resting place, an eighth of the window's width,
    // so the slide must be over and not merely begun.
    EXPECT_NEAR(placeOf("btn_4.png").x, 0.125f * windowWidth(), 1);
    EXPECT_FALSE(game.shows("D"));
    EXPECT_NE(game.getAudio().music, "");
    EXPECT_TRUE(game.shows(challengeButton));
    EXPECT_EQ(game.network.count("get_dictionary"), 4);
}

TEST_F(SplashTest, ALaterStartFetchesOnlyWhatIsMissingAndOneWordADay) {
    game.startAtHome();
    // One list is taken away after a complete start, and the record is cleared, so the next start
    // shows exactly what it asks for: a token, the sign-in and one list. The word of the day is
    // not among them, as it came on the same day.
    remove(game.dictionaryFile(6));
    game.network.sent.clear();
    game.startAtHome();
    EXPECT_THAT(game.network.actions(), ElementsAre("get_tmp_token", "login_by_gp", "get_dictionary"));

    // The record is not cleared here, so the single word request is counted over both starts, none
    // for the one on the same day and one for the one a day later.
    game.advanceClock(server::secondsPerDay);
    game.startAtHome();
    EXPECT_EQ(game.network.count("get_random_word"), 1);
}

TEST_F(SplashTest, HomeWaitsForDownloadsThatOutlastTheTitle) {
    game.start();
    ASSERT_TRUE(game.waitFor(game.text("hsLoadDictionary")));
    // Replies are held back only once the loading text is up, so that the downloads are surely
    // under way when the title ends. The tap shows that a player can't get past them.
    game.network.holding = true;
    game.wait(titleSeconds + 1);
    game.tapBeside();
    EXPECT_FALSE(homeShows());
    EXPECT_TRUE(game.showsText("hsLoadDictionary"));

    game.network.holding = false;
    // The title is long over, so nothing but the downloads stands between the splash and home, and
    // one second has to be enough.
    EXPECT_TRUE(game.waitFor("btn_4.png", 1));
}

TEST_F(SplashTest, AnEmptyDownloadStopsAtTheSplashWithANotice) {
    // The server does answer here, but without a list. That is a different case from a server that
    // can't be reached: the splash asks for a restart instead of waiting.
    game.network.answerNext("get_dictionary", "{}");
    game.start();
    game.wait(titleSeconds + 1);
    EXPECT_TRUE(game.shows("Server not response\nplease restart the game"));
    EXPECT_FALSE(homeShows());
}

TEST_F(SplashTest, ListsThatCannotBeSavedAreExplainedAndServeForThisRun) {
    game.startSignedIn();
    for (int letters = backend::minLetters; letters <= backend::maxLetters; ++letters) {
        // A folder in the file's place fails the write as a full disk would, whoever runs the test.
        remove(game.dictionaryFile(letters));
        // The inner folder keeps the path occupied, since a folder that isn't empty can't be
        // removed like a plain file.
        create_directories(game.dictionaryFile(letters) / "in-the-way");
    }
    game.network.sent.clear();
    game.start();
    game.wait(titleSeconds + 2);
    EXPECT_TRUE(homeShows());
    EXPECT_EQ(game.network.count("get_dictionary"), 4);
    EXPECT_TRUE(game.showsText("smDictionaryNotSaved"));
    EXPECT_FALSE(game.showsPart("please restart"));

    game.tapBeside();
    EXPECT_FALSE(game.showsText("smDictionaryNotSaved"));
    // Starting a game proves that the lists are used from memory, as no file could be written. The
    // errors allowed afterwards are those of the failed writes and no others.
    game.tap("btn_7.png");
    EXPECT_TRUE(game.waitForScene<GameScreen>());
    EXPECT_THAT(game.takeErrors(), Each(HasSubstr("cannot write")));
}

TEST_F(SplashTest, ANewcomerWhomTheAddressMayNotBringInYetPlaysOnAndIsSignedInLaterByItself) {
    // The notice's lines are broken to fit, but its start is whole.
    const auto showsPostponement = [&] {
        return game.showsPart(game.text("smSignInPostponed").substr(0, 12));
    };
    game.host.player = "";
    // The address may create one account at once. The other device on the next line uses it up, so
    // the game's own request is refused. Without that line the newcomer would simply be signed in.
    game.server.limitAddresses({.newAccounts = {.atOnce = 1, .perHour = 6}});
    ASSERT_EQ(TestPlayer(game.server.port(), "another device").signIn("create_anon", "").error(), 0);
    game.start();
    game.wait(titleSeconds + 2);
    EXPECT_TRUE(homeShows());
    EXPECT_TRUE(showsPostponement());
    EXPECT_FALSE(game.showsPart(game.text("smAWSErrorText_1").substr(0, 12)));
    EXPECT_FALSE(game.showsPart(game.text("smAWSErrorText_2").substr(0, 12)));
    game.tapBeside();
    game.tap("btn_4.png");
    EXPECT_TRUE(game.waitForScene<TutorialScreen>()) << "the lists came with the temporary token";

    game.network.sent.clear();
    // At 6 accounts an hour, one more is due after 3600 / 6 = 600 seconds, so 601 seconds are just
    // enough for the game to get its account. Two requests in that time mean one try that came too
    // early and one that succeeded.
    game.wait(10 * 60 + 1);
    EXPECT_THAT(game.network.actions(), Each("create_anon")) << "twice, and nothing else meanwhile";
    EXPECT_EQ(game.network.count("create_anon"), 2);
    EXPECT_TRUE(game.backEnd().isLogin());
    EXPECT_FALSE(showsPostponement()) << "told once";
}

TEST_F(SplashTest, ATemporaryTokenThatTheAddressMayNotHaveYetIsAskedForAgainOnlyAfterAPause) {
    game.server.limitAddresses({.signIns = {.atOnce = 1, .perHour = 12}});
    // This request spends the only token that the address may have at once, so the game's first
    // request is refused and nothing that depends on a token follows it.
    ASSERT_EQ(TestPlayer(game.server.port()).send("get_tmp_token", "").error(), 0);
    game.start();
    game.wait(titleSeconds + 2);
    EXPECT_TRUE(game.showsPart(game.text("smSignInPostponed").substr(0, 12)));
    EXPECT_THAT(game.network.actions(), ElementsAre("get_tmp_token"));

    game.network.sent.clear();
    // Together with the wait above this makes titleSeconds + 2 + 300 - titleSeconds - 3 = 299
    // seconds since the start, one second short of the five minutes of the pause. The 302 seconds
    // after it end at 601, past a second pause too.
    game.wait(5 * 60 - titleSeconds - 3);
    EXPECT_THAT(game.network.actions(), ElementsAre()) << "the server's watch waits too";
    game.wait(5 * 60 + 2);
    EXPECT_TRUE(game.backEnd().isLogin());
    // The lists and other requests may come along once the sign-in works, so just the two that
    // matter are required, in no particular order.
    EXPECT_THAT(game.network.actions(), testing::IsSupersetOf({"get_tmp_token", "login_by_gp"}));
}

TEST_F(SplashTest, WithoutServerOrDictionariesTheSplashSaysWhatIsNeeded) {
    game.network.cut = true;
    game.start();
    game.wait(titleSeconds + 1);
    // Declining to quit has to leave the game running and waiting. With neither server nor lists
    // there is nothing to play with, so home stays away.
    game.tapText("gsQuitNo");
    EXPECT_FALSE(game.getEngine().hasEnded());
    EXPECT_TRUE(game.showsText("hsWaitingForServer"));
    EXPECT_FALSE(homeShows());
}

TEST_F(SplashTest, ANewcomerWhoStartsBeforeTheServerAnswersGetsHomeSoonAfterItDoes) {
    // The wrong token has to be encrypted with the real shared key. Otherwise the reply would
    // already fail at decryption and be the same case as the garbled one.
    const backend::Cipher cipher(backend::sharedKey().value());
    // Spoils only the replies to requests with a body, so a plain look at the server still
    // succeeds while the game's actions fail. The inner lambda outlives this call and therefore
    // holds its own copy of spoil.
    const auto onActions = [](std::function<void(engine::HttpResponse&)> spoil) {
        return [=](const engine::HttpRequest& request, engine::HttpResponse& reply) {
            if (request.body) {
                spoil(reply);
            }
        };
    };
    const std::pair<const char*, std::function<void(TestNetwork&)>> outages[]{
        {"no server", [](TestNetwork& network) { network.cut = true; }},
        {"a failing server",
         [](TestNetwork& network) { network.tamper = [](auto&, auto& reply) { reply = {.status = 500}; }; }},
        {"a garbled reply",
         [&](TestNetwork& network) {
             network.tamper = onActions([](auto& reply) { reply.body = "garbage"; });
         }},
        {"a token of the wrong type",
         [&](TestNetwork& network) {
             const std::string body =
                 fmt::format(R"({{"data_encrypted":"{}"}})", cipher.encrypt(R"({"token":5})"));
             // The body is captured by copy because the local string is gone before the first
             // reply is spoiled. The doubled braces above are fmt's way to write single ones.
             network.tamper = onActions([=](auto& reply) { reply.body = body; });
         }},
        {"a reply too large to take",
         [&](TestNetwork& network) {
             network.tamper = onActions([](auto& reply) { reply = {.error = "Failure writing output"}; });
         }},
    };
    // One player declines to quit, the other leaves the question open: the server's return answers it.
    for (const bool declines : {true, false}) {
        // Five outages with two kinds of player make ten runs, each with a driver of its own, so
        // that no list or account of one run helps the next.
        for (const auto& [outage, begin] : outages) {
            SCOPED_TRACE(outage);
            SCOPED_TRACE(declines ? "declines to quit" : "leaves the question open");
            GameDriver newcomer;
            begin(newcomer.network);
            newcomer.start();
            newcomer.wait(40);
            if (declines && newcomer.showsServerError()) {
                newcomer.tapText("gsQuitNo");
            }
            EXPECT_TRUE(newcomer.showsText("hsWaitingForServer"));
            EXPECT_FALSE(newcomer.shows("btn_4.png"));

            // An outage uses either the cut or the tampering, so both are undone whichever it was.
            newcomer.network.cut = false;
            newcomer.network.tamper = nullptr;
            // Home alone isn't enough: the music has to play as well. The popup that was left open
            // must have closed by itself, which the next check covers.
            EXPECT_TRUE(newcomer.waitUntil(
                [&] { return newcomer.shows("btn_4.png") && newcomer.state().isBackgroundMusicPlayed(); },
                20));
            EXPECT_FALSE(newcomer.showsServerError());
        }
    }
}

TEST_F(SplashTest, AServerThatAnswersOnlyWhatTheGameSendsIsThereAllTheSame) {
    game.network.cut = true;
    game.start();
    game.wait(titleSeconds + 1);
    ASSERT_TRUE(game.showsText("hsWaitingForServer"));

    // As a small server in front of it may do: a plain look at its root is not implemented.
    game.network.tamper = [](const engine::HttpRequest& request, engine::HttpResponse& reply) {
        if (!request.body) {
            reply = {.status = 501};
        }
    };
    game.network.cut = false;
    EXPECT_TRUE(game.waitUntil([&] { return homeShows(); }, 30));
}

TEST_F(SplashTest, AServerThatAnswersEverythingWithAnErrorIsAskedToSignInOnlyNowAndThen) {
    game.network.tamper = [](const engine::HttpRequest&, engine::HttpResponse& reply) {
        reply = {.status = 501};
    };
    game.start();
    game.wait(titleSeconds + 1);
    // Each second on its own, so that a burst shows as one second with many.
    int most = 0;
    for (int second = 0; second < 60; ++second) {
        const int before = game.network.count("get_tmp_token");
        game.wait(1);
        most = std::max(most, game.network.count("get_tmp_token") - before);
    }
    // The total counts from the start, so it covers about 5.47 + 1 + 60 = 66 seconds. Fifteen
    // requests in that time are one in over four seconds on average, while the limit per second
    // catches a burst that the total would let through.
    EXPECT_LE(most, 1);
    EXPECT_LE(game.network.count("get_tmp_token"), 15);
    EXPECT_TRUE(game.showsText("hsWaitingForServer"));

    game.network.tamper = nullptr;
    EXPECT_TRUE(game.waitUntil([&] { return homeShows(); }, 30));
}

// The frame has to be known when the driver is built, so this test makes its own drivers instead
// of using the fixture's. The shapes run from narrow to wide, with a width to height ratio of
// 0.5625, 0.625 and 0.75.
TEST(SplashLayoutTest, TheWaitingTextKeepsClearOfTheServerErrorPopupOnEveryShape) {
    constexpr float leastRoom = 15; // Pixels of the window.
    for (const engine::Size frame : {engine::Size{540, 960}, {600, 960}, {768, 1024}}) {
        SCOPED_TRACE(testing::PrintToString(frame.width));
        GameDriver game({.frame = frame});
        game.network.cut = true;
        game.start();
        game.wait(titleSeconds + 1);
        ASSERT_TRUE(game.showsServerError());
        const auto popups = game.find("panel_GuessedWords.png");
        const auto notices = game.find(game.text("hsWaitingForServer"));
        ASSERT_EQ(popups.size(), 1u);
        ASSERT_EQ(notices.size(), 1u);
        // Heights grow upwards, so the popup's lower edge minus the text's upper edge is the gap
        // between them: edges at 200 and 180 leave 20, which passes. The next line keeps the text
        // from being pushed off the bottom of the window.
        EXPECT_GE(popups[0].box.y - notices[0].box.top(), leastRoom);
        EXPECT_GE(notices[0].box.y, 0);
    }
}

TEST_F(SplashTest, ComingBackToTheWindowTriesTheServerAtOnce) {
    game.network.cut = true;
    game.start();
    game.wait(titleSeconds + 1);
    game.minimise();
    game.network.cut = false;
    game.restore();
    // Three seconds are far fewer than the 20 or 30 that other tests grant a waiting game, so the
    // return to the window itself has to cause the try.
    EXPECT_TRUE(game.waitFor("btn_4.png", 3));
}

TEST_F(SplashTest, WithoutAServerAPlayerWhoHasTheDictionariesPlays) {
    game.startSignedIn();
    // The popup is closed while the title still runs, and after it.
    for (const float patience : {1.0f, titleSeconds + 2}) {
        game.network.cut = true;
        game.start();
        game.wait(patience);
        ASSERT_TRUE(game.showsServerError());
        game.tapText("gsQuitNo");
        game.waitForHome();
        EXPECT_FALSE(game.getEngine().hasEnded());
        EXPECT_FALSE(game.shows(challengeButton));

        game.tap("btn_5.png");
        EXPECT_TRUE(game.waitForScene<GameScreen>());
    }
}

TEST_F(SplashTest, OfflineThePlayerSeesTheBalancesThatTheServerGaveLast) {
    game.startAtHome();
    game.setServerBalances({.stones = 1000, .skips = 3, .hints = 2, .solves = 1});
    // The balances were changed on the server alone. This start brings them to the device, and
    // without it the offline start below would have older ones to show.
    game.startAtHome();
    game.network.cut = true;
    game.start();
    game.wait(titleSeconds + 1);
    game.tapText("gsQuitNo");
    game.waitForHome();
    game.toggleSideMenu();
    EXPECT_TRUE(game.shows("1000"));

    game.toggleSideMenu();
    game.tap("btn_4.png");
    ASSERT_TRUE(game.waitForScene<GameScreen>());
    for (const char* shown : {"1000", "3", "2", "1"}) {
        EXPECT_TRUE(game.shows(shown)) << shown;
    }
}

TEST_F(SplashTest, AGuestKeepsOneAccountAndIsRemindedOnceAWeek) {
    game.host.player = "";
    game.host.signInError = "cancelled";
    const auto startsWithReminder = [&] {
        game.startAtHome();
        return game.showsText("hsNotLoggedText");
    };
    ASSERT_TRUE(startsWithReminder());
    const int guest = game.playerId();
    game.tap("btn_close.png");
    EXPECT_FALSE(game.showsText("hsNotLoggedText"));
    EXPECT_TRUE(game.shows(challengeButton));

    // The start on the sixth day shows nothing and must not begin the week anew: one more day
    // makes 6 + 1 = 7 since the reminder, and it is due again.
    game.advanceClock(6 * server::secondsPerDay);
    EXPECT_FALSE(startsWithReminder());
    game.advanceClock(server::secondsPerDay);
    EXPECT_TRUE(startsWithReminder());
    EXPECT_EQ(game.playerId(), guest);
}

TEST_F(SplashTest, TheMergeOfferWaitsForTheTitleAndYesBringsTheGuestsProgress) {
    startWithMergeAhead(game, "Alice");
    // Gives the row that holds 5077 stones an achievement of its own, so that the merge has more
    // than stones to bring over. The stage of 2 is looked for again after the merge.
    game.server.sql(
        "INSERT INTO achievements SELECT id, 'game_time_x', 2, 2 FROM players WHERE stones = 5077");
    const std::string guest = game.state().getAnonymousPlayerName();
    game.wait(titleSeconds - 0.2f);
    EXPECT_FALSE(mergeOffered());
    game.wait(2);
    ASSERT_TRUE(mergeOffered());
    EXPECT_TRUE(game.showsPart(guest) && game.showsPart("Alice"));
    EXPECT_FALSE(homeShows());

    game.tapText("gsQuitYes");
    game.waitForHome();
    // The last two digits mark the guest's stones, 5077 % 100 = 77. Comparing those alone leaves
    // room for stones added in whole hundreds. The next test expects 0, as there the guest's
    // stones must not arrive.
    EXPECT_EQ(game.state().wallet.balances().stones % 100, 77);
    EXPECT_EQ(game.state().achievements.getAchievementStage({AchievementLines::Commuter, 1}), 2);
    EXPECT_FALSE(mergeOffered());
    EXPECT_TRUE(game.state().isMergeAccountsPopupShowed());
}

TEST_F(SplashTest, AMergeRequestAfterTheTitleIsOfferedAtOnceAndNoDeletesTheGuest) {
    startWithMergeAhead(game, "Alice");
    const std::string guest = game.state().getAnonymousPlayerName();
    // Holding the replies makes the merge request arrive after the title, so the offer has no
    // title left to wait for and must show within a second.
    game.network.holding = true;
    game.wait(titleSeconds + 1);
    game.network.holding = false;
    ASSERT_TRUE(game.waitUntil([&] { return mergeOffered(); }, 1));

    game.tapText("gsQuitNo");
    game.waitForHome();
    EXPECT_THAT(game.network.last("delete_anon"), HasSubstr(guest));
    EXPECT_EQ(game.state().wallet.balances().stones % 100, 0);
}

TEST_F(SplashTest, AMergeThatFailsStillLeadsHomeAndKeepsTheGuest) {
    startWithMergeAhead(game, "Alice");
    ASSERT_TRUE(game.waitUntil([&] { return mergeOffered(); }));
    // Only the merge itself fails, after the player has agreed. The guest's name must survive
    // that, since losing it would cut the device off from the guest's progress.
    game.network.failNext("migrate_user");
    game.tapText("gsQuitYes");
    ASSERT_TRUE(game.waitUntil([&] { return game.showsServerError(); }));
    game.tapBeside();
    game.waitForHome();
    EXPECT_NE(game.state().getAnonymousPlayerName(), "");
    game.tap("btn_4.png");
    EXPECT_TRUE(game.waitForScene<GameScreen>());
}

TEST_F(SplashTest, RestartsWithARewardWaitingSkipNoStage) {
    game.startSignedIn();
    game.server.sql(fmt::format(
        "INSERT OR REPLACE INTO achievements VALUES ({}, 'guess_x_word_in_game', 3, 2)", game.playerId()));
    const Station station{AchievementLines::SchoolTrip, 2};
    // The server says stage 3 with 2 collected, so one reward waits and the device stays at stage
    // 2. The second start gets the same answer and must neither move on to 3 nor count the reward
    // twice.
    for (int restart = 0; restart < 2; ++restart) {
        game.startAtHome();
        EXPECT_EQ(game.state().achievements.getAchievementStage(station), 2);
        EXPECT_FALSE(game.state().achievements.isAchievementAccept(station));
        EXPECT_EQ(game.state().achievements.badgeAmount, 1);
    }
}

TEST_F(SplashTest, TheSyncCountsTheWaitingRewardsWhateverTheBadgeSaidBefore) {
    game.startSignedIn();
    Achievements& achievements = game.state().achievements;
    // As a start without the server leaves it: one reward waits on the device.
    achievements.setAchievementAccept({AchievementLines::SchoolTrip, 2}, false);
    achievements.countWaitingRewards();
    ASSERT_EQ(achievements.badgeAmount, 1);
    // A reward waits where the stage is above the number collected: 3 against 2 and 1 against 0,
    // but not 2 against 2. The badge must therefore be 2 after both rounds, not added to the 1
    // from before.
    const std::vector<backend::Achievement> twoWaiting{
        {.kind = achievements_enum::GuessXWordInGame, .stage = 3, .approvedCount = 2},
        {.kind = achievements_enum::WinXMp, .stage = 1, .approvedCount = 0},
        {.kind = achievements_enum::GameTimeX, .stage = 2, .approvedCount = 2}};
    for (int handOver = 0; handOver < 2; ++handOver) {
        syncAchievements(twoWaiting);
        EXPECT_EQ(achievements.badgeAmount, 2) << handOver;
    }
}

TEST_F(SplashTest, TheSyncRaisesAStageToTheNumberCollectedWithinItsCap) {
    struct Case {
        int kind, stored, reached, collected, expected, badge;
    };
    Achievements& achievements = game.state().achievements;
    // The badge counts every waiting reward on the device, so the one that waits comes last.
    for (const Case& c : {Case{5, 1, 3, 3, 3, 0}, Case{5, 4, 2, 2, 4, 0}, Case{1, 0, 9, 9, 5, 0},
                          Case{10, 0, 3, 3, 1, 0}, Case{11, 0, 1, 0, 0, 1}}) {
        const auto kind = static_cast<achievements_enum>(c.kind);
        const Station station = Station::of(kind).value();
        syncAchievements({});
        for (int stage = 0; stage < c.stored; ++stage) {
            achievements.increaseAchievementStage(station);
        }
        // The entry of unknown kind comes first on purpose: the sync has to pass over it and still
        // handle the one behind it.
        syncAchievements({{.kind = achievements_enum::Unknown, .stage = 1},
                          {.kind = kind, .stage = c.reached, .approvedCount = c.collected}});
        EXPECT_EQ(achievements.getAchievementStage(station), c.expected) << c.kind;
        EXPECT_EQ(achievements.badgeAmount, c.badge) << c.kind;
        EXPECT_EQ(achievements.isAchievementAccept(station), c.badge == 0) << c.kind;
    }
}

} // namespace
