/*
 * Plays the achievements screen by touch against a simulated server and checks that the reward of
 * a reached station is paid once and is not lost on the way. The fixture's steps build on one
 * another: reach() makes a reward wait, collect() asks for it, and expectWaiting() or
 * expectPaidOnce() compares stage, badge and stones with the outcome. Both expectations count from
 * a player with 1000 stones and no earlier stage at that station. The map test at the end does
 * without the fixture and looks at pixels in several window shapes.
 */
#include "Progress/MetroLine.h"
#include "Widgets/Layout.h"
#include "progress/ProgressSteps.h"
#include "support/PlayByTouch.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace support;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

constexpr Station marathon{AchievementLines::Commuter, 1};
constexpr Station library{AchievementLines::SchoolTrip, 1};
constexpr Station allAboard{AchievementLines::Explorer, 1};

class AchievementsTest : public testing::Test {
protected:
    Achievements& achievements() { return game.state().achievements; }
    void open() { game.open(&SceneManager::replaceToAchievements); }
    std::size_t badges() { return game.find("achievementBadge.png").size(); }

    // As the end of a game does, after a game that is long enough for the marathon.
    void reach(Station station, bool reported = true) {
        uploadGame(game, 0, 120, {"KITCHEN"});
        // The client raises the reward by itself here and gets back the kinds that were reached.
        // With reported false they are not sent on, which leaves a stage that the client knows and
        // the server does not.
        const auto kinds = achievements().fireStations({{station.getKind(), 1000}});
        if (reported) {
            game.backEnd().sendAchievements(kinds);
            game.settle();
        }
    }

    void collect(Station station) {
        tapStation(game, station);
        game.tap("Collect");
    }

    // While a payment is outstanding the client must look untouched: stage 0, one badge, and the
    // 1000 stones from the start.
    void expectWaiting(Station station) {
        EXPECT_TRUE(achievements().isRewardWaiting(station));
        EXPECT_EQ(achievements().getAchievementStage(station), 0);
        EXPECT_EQ(achievements().badgeAmount, 1);
        EXPECT_EQ(game.state().wallet.balances().stones, 1000);
    }

    // One reward is 100 stones, so 1000 becomes 1100. Client and server are both asked, because a
    // second payment on either side alone would otherwise go unnoticed.
    void expectPaidOnce(Station station) {
        game.settle();
        game.wait(0.25f);
        EXPECT_EQ(achievements().getAchievementStage(station), 1);
        EXPECT_EQ(achievements().badgeAmount, 0);
        EXPECT_EQ(badges(), 0u);
        EXPECT_EQ(game.state().wallet.balances().stones, 1100);
        EXPECT_EQ(game.serverBalances().stones, 1100);
    }

    GameDriver game;
};

TEST_F(AchievementsTest, AStationReachedInAGameIsCollectedAndKeptOverARestart) {
    game.startAtHome();
    game.tap("btn_4.png");
    // The words are kept because the statistics at the end of this test must list them.
    const std::vector<std::string> found = findWords(game, 1);
    quitGame(game);
    game.settle();
    open();
    // One word is an eighth of this dictionary, and no anagram yet.
    for (const Station station : {library, allAboard}) {
        EXPECT_TRUE(achievements().isRewardWaiting(station));
    }
    EXPECT_EQ(badges(), 2u);

    collect(library);
    game.settle();
    EXPECT_EQ(game.network.last("approve_achievement"), R"({"achievement":"guess_dict","stones":"100"})");
    EXPECT_EQ(game.state().wallet.balances().stones, 1100);

    // Starting again at home is the restart. The collected library has to stay collected, which
    // leaves the one badge of the other station.
    game.startAtHome();
    open();
    EXPECT_EQ(badges(), 1u);
    EXPECT_EQ(game.state().wallet.balances().stones, 1100);
    tapStation(game, library);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Bookworm Library", "1/5", "100 x "}));
    EXPECT_TRUE(game.showsPart("20%"));
    EXPECT_FALSE(game.shows("Collect"));

    game.tapBeside();
    game.tap("Statistics");
    EXPECT_TRUE(game.shows("10"));
    game.tap("plusBtnCherry.png", 0);
    EXPECT_TRUE(game.shows(found.front()));
}

TEST_F(AchievementsTest, ARewardGoesOnWaitingUntilTheServerHasPaidIt) {
    game.startSignedIn();
    reach(marathon);
    open();

    // Three ways to miss the payment follow, and after each the reward must still be there: a
    // refused request, a reply without content, and no network.
    game.network.failNext("approve_achievement");
    collect(marathon);
    game.settle();
    EXPECT_TRUE(game.showsServerError());
    expectWaiting(marathon);
    game.tapBeside();

    // This request does get a reply, but one that confirms nothing. It must be treated as an error
    // and not as a payment.
    game.network.answerNext("approve_achievement", "{}");
    collect(marathon);
    game.settle();
    EXPECT_TRUE(game.showsServerError());
    expectWaiting(marathon);
    game.tapBeside();

    game.setOffline(true);
    collect(marathon);
    EXPECT_TRUE(game.showsServerError());
    expectWaiting(marathon);
    game.tapBeside();

    game.setOffline(false);
    // The station is not tapped again, so its button must still be on the screen once the error is
    // closed.
    game.tap("Collect");
    expectPaidOnce(marathon);
}

TEST_F(AchievementsTest, AStageThatTheServerNeverHeardOfIsReportedAndThenPaid) {
    game.startSignedIn();
    reach(allAboard, false);
    open();
    // Collecting a stage unknown to the server has to report it first. Here that report fails, so
    // the reward must go on waiting, and the second press must report and collect in one go.
    game.network.failNext("send_achievements");
    collect(allAboard);
    game.settle();
    expectWaiting(allAboard);
    game.tapBeside();

    collect(allAboard);
    expectPaidOnce(allAboard);
    EXPECT_TRUE(game.shows("pointFlag.png"));
}

TEST_F(AchievementsTest, CollectingTwiceWhileTheServerIsSlowCountsOnce) {
    game.startSignedIn();
    reach(marathon);
    // Replies are held back, so the second press comes while the first request is still
    // unanswered. The request count at the end proves that it sent nothing.
    game.network.holding = true;
    game.scenes().replaceToAchievements({});
    collect(marathon);
    collect(marathon);
    expectWaiting(marathon);
    game.releaseReplies();
    expectPaidOnce(marathon);
    EXPECT_EQ(game.network.count("approve_achievement"), 1);
}

TEST_F(AchievementsTest, ARewardPaidAfterTheScreenWasLeftIsNeitherLostNorPaidTwice) {
    game.startSignedIn();
    reach(marathon);
    open();
    game.network.holding = true;
    collect(marathon);
    // The screen that asked is gone before the reply is let through, so the payment must not
    // depend on it. Collecting again after the return must still end at 1100 stones, not at 1200.
    game.scenes().replaceToCredits({});
    game.step();
    game.releaseReplies();

    open();
    collect(marathon);
    expectPaidOnce(marathon);
}

TEST_F(AchievementsTest, ThePopupShowsTheStageAndACompleteStationOffersNothing) {
    game.startSignedIn();
    // Raises the stage on the client directly, without a game or a reward. The calls add up: 2 and
    // later 3 more make the 5 of a complete station.
    const auto raise = [this](int stages) {
        for (int stage = 0; stage < stages; ++stage) {
            achievements().increaseAchievementStage(marathon);
        }
    };
    raise(2);
    // Marks the reward as not yet accepted, which is what makes the popup offer its button.
    achievements().setAchievementAccept(marathon, false);
    open();
    EXPECT_FALSE(game.shows("pointFlag.png"));
    tapStation(game, marathon);
    EXPECT_THAT(game.texts(),
                IsSupersetOf({"Commuter line", "Make one game last 180 seconds.", "2/5", "Collect"}));
    std::vector<int> opacities;
    for (const Driver::Shown& flag : game.find("flag.png")) {
        opacities.push_back(flag.node->getOpacity());
    }
    // Stage 2 of 5 gives two flags in full and three faded ones.
    EXPECT_THAT(opacities, ElementsAre(255, 255, 125, 125, 125));

    raise(3);
    open();
    EXPECT_TRUE(game.shows("pointFlag.png"));
    EXPECT_EQ(badges(), 0u);
    tapStation(game, marathon);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Station complete. Well done!", "5/5"}));
    EXPECT_FALSE(game.shows("Collect") || game.showsPart(" x "));
}

TEST_F(AchievementsTest, WithoutAPlayerItReportsTheErrorAndWorksOnceThatIsClosed) {
    game.startSignedIn();
    game.setOffline(true);
    // The player was signed in before, but this start finds no network, so the screen opens
    // without the player's data and must show zeros instead of failing.
    game.startAtHome();
    open();
    game.dismissError();
    game.tap("Statistics");
    EXPECT_THAT(game.texts(), IsSupersetOf({"Total score", "0", "0\"", "0\"0"}));
}

// Hides the station buttons and compares the colours underneath them, which shows whether the
// drawn lines really pass through the stations.
TEST(AchievementMapTest, TheLinesRunThroughTheStationsInWindowsOfEveryShape) {
    for (const engine::Size frame :
         {engine::Size{540, 960}, {450, 1050}, {580, 960}, {600, 960}, {660, 960}, {768, 1024}, {800, 960}}) {
        SCOPED_TRACE(fmt::format("{} x {}", frame.width, frame.height));
        GameDriver game({.frame = frame});
        game.startSignedIn();
        game.open(&SceneManager::replaceToAchievements);
        // The y of a box is its lower edge, so a station fits when its top is not above this
        // value.
        const float tabsBottom = game.find("btnAchievementTab.png").at(0).box.y;
        std::vector<engine::Vec2> centres;
        for (const AchievementLines line : allAchievementLines) {
            for (const auto& [node, box] : game.find(MetroLine::of(line).buttonPicture)) {
                EXPECT_TRUE(box.y >= 0 && box.top() <= tabsBottom && box.right() <= windowWidth());
                // Boxes are in the coordinates of the scene and the captured picture is in pixels,
                // hence the conversion by the view. It must be done before the capture, as must
                // the hiding, or the button's own colour would be read.
                centres.push_back(game.getEngine().getView().apply(box.centre()));
                node->setVisible(false);
            }
        }
        ASSERT_EQ(centres.size(), 12u);

        const engine::Image picture = game.capture();
        for (std::size_t station = 0; station < centres.size(); ++station) {
            const auto colorUnder = [&](std::size_t index) {
                return picture.at(static_cast<int>(centres[index].x), static_cast<int>(centres[index].y));
            };
            EXPECT_NE(colorUnder(station), palette::cream) << station;
            // Centres were gathered line by line, so subtracting the remainder gives the first
            // station of the same line. With four to a line, station 6 would be compared with
            // station 4. This check needs that order to stay.
            EXPECT_EQ(colorUnder(station), colorUnder(station - station % stationsPerLine)) << station;
        }
    }
}

} // namespace
