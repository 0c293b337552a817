/*
 * Drags and taps through the leaderboard and checks which pages are asked for, which rows appear
 * and what the players' panels show. The fixture signs in, and open() has to come after any
 * request that is to fail or be answered specially, since opening already asks for the first page.
 * pagesAsked() counts requests from the start of the test, that first one included. Pages hold 20
 * players, which is why players 21 and 41 mark the beginnings of the second and third.
 */
#include "Match/MultiplayerScreen.h"
#include "Widgets/Layout.h"
#include "progress/ProgressSteps.h"
#include "rules/Calendar.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace support;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

class LeaderboardTest : public testing::Test {
protected:
    LeaderboardTest() { game.startSignedIn(); }

    void open(int players) {
        addRankedPlayers(game, players);
        game.open(&SceneManager::replaceToLeaderBoard);
    }

    // The text of a whole row, so it can be used both to find a row and to tap it.
    static std::string row(int rank) { return fmt::format("Player {}\nplaying since 2024-05-15", rank); }
    int pagesAsked() { return game.network.count("get_leaderboard"); }

    // Each goes far enough to reach that end of a page, and waits for what follows.
    void dragToEnd() { drag(0.02f, 0.7f); }
    void dragToStart() { drag(0.7f, 0.02f); }
    // Heights are shares of the window counted from the bottom. Dragging from 0.02 to 0.7 pushes
    // the list up and so brings its end into view.
    void drag(float fromY, float toY) {
        game.drag(window(0.5f, fromY), window(0.5f, toY));
        game.wait(2);
    }

    GameDriver game;
};

TEST_F(LeaderboardTest, DraggingPagesThroughFortyFivePlayersAndBack) {
    open(45);
    // At the start of the first page there is nothing before it, so this drag must not ask for a
    // page.
    dragToStart();
    EXPECT_TRUE(game.shows(row(1)));
    dragToEnd();
    // Player 21 has 1010 - 210 = 800 points.
    EXPECT_THAT(game.texts(), IsSupersetOf({row(21).c_str(), "21", "800"}));
    dragToEnd();
    dragToEnd();
    EXPECT_TRUE(game.shows(row(41)) && game.shows(row(45)) && game.shows("cherry_rectangle.png"));
    // The first page and two more. The last of the three drags is made on the last page and asks
    // for nothing.
    EXPECT_EQ(pagesAsked(), 3);

    dragToStart();
    EXPECT_TRUE(game.shows(row(21)));
    dragToStart();
    EXPECT_TRUE(game.shows(row(1)));
    // Pages already seen are fetched again on the way back, hence two requests more.
    EXPECT_EQ(pagesAsked(), 5);
}

TEST_F(LeaderboardTest, AFullLastPageEndsAtItsLastPlayer) {
    open(40);
    dragToEnd();
    dragToEnd();
    EXPECT_TRUE(game.shows(row(40)) && game.shows("cherry_rectangle.png"));
    // 40 players fill exactly two pages, so the second drag must not ask for an empty third one.
    EXPECT_EQ(pagesAsked(), 2);

    game.tap(row(39));
    game.settle();
    EXPECT_EQ(game.find(row(39)).size(), 2u);
    // The rank is there for this week and for all time, and both are the same because everyone
    // scored this week.
    EXPECT_EQ(game.find("39 out of 40").size(), 2u);
    game.tap("btn_ClosePanel.png");

    dragToStart();
    EXPECT_TRUE(game.shows(row(1)));
}

TEST_F(LeaderboardTest, TheTabsRankThisWeekAndAllTime) {
    const std::time_t today = game.server.now();
    // The server's clock is set back while the veteran scores, so these points lie outside this
    // week. It must be put right before the other players are added.
    game.server.setTime(today - 14 * server::secondsPerDay);
    game.server.addRankedPlayer("Veteran", 5000);
    game.server.setTime(today);
    uploadGame(game, 20, 30, {"STOP", "BOOK"});
    open(25);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Hello Alice", "Your rank: 26 of 26", "Your score\n20"}));
    // This tab is open already, and tapping it must not load it again: the two requests are the
    // opening and the drag.
    game.tap("This week");
    dragToEnd();
    EXPECT_EQ(pagesAsked(), 2);

    game.tap("All time");
    game.settle();
    EXPECT_TRUE(game.shows("Your rank: 27 of 27") && game.showsPart("Veteran"));
    game.tap(row(3));
    game.settle();
    // The veteran's 5000 points come first of all time, which moves player 3 from 3 of 26 to 4 of
    // 27.
    EXPECT_THAT(game.texts(), IsSupersetOf({"3 out of 26", "4 out of 27"}));
    EXPECT_EQ(game.find("4").size(), 2u);

    // The panel is still open, so this press must not leave the screen. The next tap depends on
    // the panel being there.
    game.tap("btn_back.png");
    game.tap("btn_ClosePanel.png");
    game.tap("btn_back.png");
    EXPECT_TRUE(game.waitForScene<MultiplayerScreen>());
}

TEST_F(LeaderboardTest, WhileAPageIsOnItsWayRowsAreIgnoredAndTheLastChoiceWins) {
    open(45);
    game.network.holding = true;
    dragToEnd();
    game.tap(row(19));
    EXPECT_FALSE(game.shows("panel_leaderboard.png"));
    game.releaseReplies();
    game.wait(2);
    EXPECT_TRUE(game.shows(row(21)));
    EXPECT_EQ(pagesAsked(), 2);

    game.network.holding = true;
    dragToEnd();
    // Now two replies are due, one for the next page and one for the other tab. The list must end
    // on the first page of the tab chosen last.
    game.tap("All time");
    game.releaseReplies();
    EXPECT_THAT(game.texts(), IsSupersetOf({row(1).c_str(), "1"}));
    EXPECT_THAT(game.network.last("get_leaderboard"), HasSubstr(R"("time_mode":"all")"));
}

TEST_F(LeaderboardTest, APageThatFailedIsAskedForAgainOnlyByThePlayer) {
    game.network.failNext("get_leaderboard");
    open(45);
    game.dismissError();
    game.tap("This week");
    game.settle();

    game.network.failNext("get_leaderboard");
    dragToEnd();
    game.tapBeside();
    game.wait(2);
    // The failed opening, the tab tapped again and the failed drag make three. The wait before
    // this shows that nothing is repeated unasked.
    EXPECT_EQ(pagesAsked(), 3);
    dragToStart();
    dragToEnd();
    EXPECT_TRUE(game.shows(row(21)));
}

TEST_F(LeaderboardTest, APageWithoutRowsLeadsNowhere) {
    // The reply promises 45 ranks but has no rows. Dragging must then not ask for pages that the
    // count suggests.
    game.network.answerNext("get_leaderboard",
                            R"({"language":"en", "offset":0, "ranks_count":45, "leaderboard":[]})");
    open(0);
    dragToEnd();
    dragToStart();
    EXPECT_EQ(pagesAsked(), 1);
}

TEST_F(LeaderboardTest, APanelShowsOnlyItsOwnPlayerAndOneChartAtMost) {
    uploadGame(game, 30, 36, {"STOP", "BOOK", "FISH"});
    uploadGame(game, 15, 20, {"LEMON"});
    open(1);
    game.network.holding = true;
    game.tap(row(1));
    // The first panel is closed while its figures are on their way, and the player's own is
    // opened. The late figures must not end up in it.
    game.tap("btn_ClosePanel.png");
    game.tap("btn_aqua.png");
    game.releaseReplies();
    // Two games with 30 and 15 points average 22.5, shown as 22, and 30 is the best.
    EXPECT_THAT(game.texts(), IsSupersetOf({"22", "30", "4 words", "2 out of 2"}));
    EXPECT_FALSE(game.shows("1 out of 2"));

    game.tap("Guessed words");
    game.tap("Guessed words");
    game.wait(0.5f);
    // Pressing the same tab twice must not put a second chart on top of the first.
    EXPECT_EQ(game.find("3×").size(), 1u);
    game.tap("Other");
    EXPECT_FALSE(game.showsPart("×"));

    game.tap("btn_ClosePanel.png");
    game.network.holding = true;
    game.tap(row(1));
    game.tap("btn_ClosePanel.png");
    game.releaseReplies();
    EXPECT_FALSE(game.showsPart(" out of "));
}

} // namespace
