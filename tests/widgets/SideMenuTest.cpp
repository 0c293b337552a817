/*
 * Works the side menu with the button, swipes, drags and random fumbling, and checks how far it is
 * open, whether the screen is locked and what it was told. The fraction runs from 0, closed, to 1,
 * open, and a slide between the two takes about 0.3 s, so tests wait 0.35 s before they look. At
 * rest the screen must be locked exactly when the menu is open. Positions are shares of the
 * window's width, which keeps the tests free of its size.
 */
#include "Progress/BonusScreen.h"
#include "widgets/TestScreens.h"

#include <gmock/gmock.h>

#include <random>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class SideMenuTest : public testing::Test {
protected:
    SideMenuTest() { game.startSignedIn(); }

    // The owner is the menu entry that belongs to the screen itself. It also decides when a finger
    // locks the screen.
    MenuScreen& open(SideBoardMenu owner = SideBoardMenu::Settings) { return show<MenuScreen>(game, owner); }

    // Along an empty line of the screen, between fractions of the window's width.
    static Vec2 spot(float x) { return window(x, 0.3f); }
    // Expects the finger to be down at "from" already, so it begins with the first step away from
    // it. 30 small moves make a drag, not a jump.
    void slideFinger(float from, float to) {
        constexpr int steps = 30;
        for (int step = 1; step <= steps; ++step) {
            game.moveTo(lerp(spot(from), spot(to), static_cast<float>(step) / steps));
        }
    }

    GameDriver game;
};

TEST_F(SideMenuTest, TheButtonOpensAndClosesIt) {
    MenuScreen& screen = open();
    game.tap(sideMenuButton);
    game.wait(0.15f);
    // Half of the way after 0.15 s.
    EXPECT_NEAR(screen.getFraction(), 0.5f, 0.1f);
    game.wait(0.2f);
    EXPECT_EQ(screen.getFraction(), 1);
    EXPECT_TRUE(screen.locked);
    EXPECT_FALSE(game.shows("Title"));
    // The content has moved aside with the page, so its position is added to hit the button where
    // it is now.
    game.tapAt(window(0.5f, 0.5f) + screen.page->getPosition());
    EXPECT_EQ(screen.taps, 0) << "the faded content must not take taps";

    game.toggleSideMenu();
    EXPECT_EQ(screen.getFraction(), 0);
    EXPECT_FALSE(screen.locked);
    game.tap("btn_Settings.png");
    EXPECT_EQ(screen.taps, 1);
    EXPECT_THAT(screen.events, ElementsAre("opened", "closing"));
}

// A fast, long and fairly level swipe decides by its direction, while a slower drag decides by
// where the menu is when let go, with half way as the limit. Each case opens a new screen, so none
// depends on the one before.
TEST_F(SideMenuTest, ASwipeEndsOpenOrClosed) {
    struct Swipe {
        const char* name;
        bool startsOpen;
        // Both parts are in widths, so {0.3, 0.35} climbs more than it goes sideways.
        Vec2 way; // In window widths.
        float seconds;
        bool endsOpen;
    };
    // The drags add up if the first 0.08 of a width moves nothing and the menu is 0.42 wide. A
    // drag of 0.27 then gives 0.19 / 0.42 = 0.45 and falls shut, one of 0.31 gives 0.55 and opens.
    // From the open side, 0.2 leaves 0.71 and 0.4 leaves 0.24.
    for (const Swipe& swipe : {
             Swipe{"flick right", false, {0.1f, 0}, 0.2f, true},
             Swipe{"too short", false, {0.07f, 0}, 0.2f, false},
             Swipe{"too slow", false, {0.1f, 0}, 0.45f, false},
             Swipe{"too steep", false, {0.3f, 0.35f}, 0.2f, false},
             Swipe{"flick left on the closed menu", false, {-0.2f, 0}, 0.2f, false},
             Swipe{"drag short of half way", false, {0.27f, 0}, 0.6f, false},
             Swipe{"drag past half way", false, {0.31f, 0}, 0.6f, true},
             Swipe{"drag all the way", false, {0.54f, 0}, 0.6f, true},
             Swipe{"flick left", true, {-0.1f, 0}, 0.2f, false},
             Swipe{"drag a little shut", true, {-0.2f, 0}, 0.6f, true},
             Swipe{"drag mostly shut", true, {-0.4f, 0}, 0.6f, false},
             Swipe{"tap beside the open menu", true, {0, 0}, 0.1f, true},
         }) {
        SCOPED_TRACE(swipe.name);
        MenuScreen& screen = open();
        if (swipe.startsOpen) {
            game.toggleSideMenu();
        }
        game.drag(spot(0.45f), spot(0.45f) + swipe.way * windowWidth(), swipe.seconds);
        game.wait(0.35f);
        EXPECT_EQ(screen.getFraction(), swipe.endsOpen ? 1 : 0);
        EXPECT_EQ(screen.locked, swipe.endsOpen);
        // A menu that stayed shut may have no events at all, so the list is checked before its
        // last element is read.
        EXPECT_EQ(!screen.events.empty() && screen.events.back() == "opened", swipe.endsOpen);
    }
}

TEST_F(SideMenuTest, ADragFollowsTheFingerAndTurnsRoundWithoutAJump) {
    MenuScreen& screen = open();
    // On a screen of Settings the finger locks the content before it has moved.
    game.press(spot(0.3f));
    EXPECT_TRUE(screen.locked);
    // A mouse that wanders straight up has not turned round.
    game.moveTo(spot(0.3f) + Vec2{0, 3});
    slideFinger(0.3f, 0.59f);
    // The finger went 0.29 and the menu 0.21, half of its width. The rest was used up before the
    // menu began to follow.
    EXPECT_NEAR(screen.getFraction(), 0.5f, 0.01f);
    EXPECT_NEAR(screen.page->getPosition().x, screen.getSideBoard().getWidthSideBoard() / 2, 3);
    // Half of the full opacity of 255.
    EXPECT_NEAR(screen.page->getOpacity(), 127, 3);

    // A turn costs no such head start: 0.105 back takes off a quarter at once, and 0.21 forward
    // adds a half.
    slideFinger(0.59f, 0.485f);
    EXPECT_NEAR(screen.getFraction(), 0.25f, 0.01f);
    slideFinger(0.485f, 0.695f);
    EXPECT_NEAR(screen.getFraction(), 0.75f, 0.01f);
}

TEST_F(SideMenuTest, ADragThatSetsOffTheWrongWayDoesNotThrowItOpen) {
    MenuScreen& screen = open();
    game.press(spot(0.5f));
    slideFinger(0.5f, 0.45f);
    // The finger goes 0.1 to the right after its turn but ends just 0.05 from where it came down,
    // too little to move the menu.
    slideFinger(0.45f, 0.55f);
    EXPECT_EQ(screen.getFraction(), 0);
}

TEST_F(SideMenuTest, LetGoBeforeHalfWayItFreesTheScreenAtOnce) {
    MenuScreen& screen = open();
    game.drag(spot(0.3f), spot(0.57f), 0.6f);
    EXPECT_FALSE(screen.locked);
    // The menu is still sliding back here. The screen must take taps already, without waiting for
    // it to arrive.
    ASSERT_GT(screen.getFraction(), 0.2f);
    game.tap("btn_Settings.png");
    EXPECT_EQ(screen.taps, 1);
}

// In the lobby a finger on the screen may be about to tap a button, so the lock has to wait until
// it is clearly a swipe.
TEST_F(SideMenuTest, AFingerLocksTheScreenAtOnceUnlessASwipeMayStartOnAButton) {
    for (const auto& [owner, locksAtOnce] :
         {std::pair{SideBoardMenu::Settings, true}, std::pair{SideBoardMenu::Multiplayer, false}}) {
        MenuScreen& screen = open(owner);
        game.press(spot(0.3f));
        EXPECT_EQ(screen.locked, locksAtOnce);
        slideFinger(0.3f, 0.57f);
        game.release();
        // Settings frees the screen on release, while the lobby keeps it locked until the menu has
        // slid shut.
        EXPECT_EQ(screen.locked, !locksAtOnce) << "let go short of half way";
        game.wait(0.35f);
        EXPECT_FALSE(screen.locked);
    }
}

TEST_F(SideMenuTest, AFingerThatComesDownDuringASlideTakesTheMenuOnceItHasArrived) {
    MenuScreen& screen = open();
    game.tap(sideMenuButton);
    // Comes down while the menu is still on its way, and stays down until it is open.
    game.press(spot(0.7f));
    game.wait(0.35f);
    ASSERT_EQ(screen.getFraction(), 1);
    // 0.29 to the left brings the open menu back to half, the mirror image of a drag from the
    // closed side.
    slideFinger(0.7f, 0.41f);
    EXPECT_NEAR(screen.getFraction(), 0.5f, 0.01f);
    game.release();
    game.wait(0.35f);
    EXPECT_EQ(screen.getFraction(), 1);
    EXPECT_TRUE(screen.locked);
}

TEST_F(SideMenuTest, InTheLobbyASwipeMayStartOnAButtonUnlessItIsBusy) {
    MenuScreen& screen = open(SideBoardMenu::Multiplayer);
    const Vec2 button = window(0.5f, 0.5f);
    game.press(button);
    // A few units of trembling must still count as a tap and not as the start of a swipe.
    for (const float tremble : {-2.0f, 1.0f, 3.0f}) {
        game.moveTo(button + Vec2{tremble, 0});
    }
    game.release();
    EXPECT_EQ(screen.taps, 1);
    EXPECT_TRUE(screen.isSideMenuClosed());

    screen.busy = true;
    // Fast and long enough to open the menu, had the screen not been busy.
    game.drag(spot(0.3f), spot(0.7f), 0.2f);
    EXPECT_TRUE(screen.isSideMenuClosed());

    screen.busy = false;
    game.drag(button, button + Vec2{0.1f * windowWidth(), 0}, 0.2f);
    game.wait(0.35f);
    EXPECT_EQ(screen.getFraction(), 1);
    // The swipe started on the button, which must not count it as a second tap.
    EXPECT_EQ(screen.taps, 1);
}

TEST_F(SideMenuTest, NothingOpensItWhileItIsSwitchedOff) {
    MenuScreen& screen = open();
    screen.setSideMenuEnabled(false);
    // The switch has to stop the button as well as the swipe.
    game.toggleSideMenu();
    game.drag(spot(0.3f), spot(0.7f), 0.2f);
    EXPECT_TRUE(screen.isSideMenuClosed());
    EXPECT_FALSE(screen.locked);
}

TEST_F(SideMenuTest, NoFumblingLeavesItHalfOpenOrTheScreenLocked) {
    // The standard fixes the numbers this generator gives for a seed, so a failing round comes
    // back on every run.
    std::mt19937 random(1);
    const auto below = [&](unsigned limit) { return random() % limit; };
    // From 0.25 to 0.94 of the width.
    const auto anywhere = [&] { return spot(0.25f + static_cast<float>(below(70)) / 100); };
    for (const SideBoardMenu owner : {SideBoardMenu::Settings, SideBoardMenu::Multiplayer}) {
        MenuScreen& screen = open(owner);
        for (int round = 0; round < 100; ++round) {
            for (auto touches = 1 + below(3); touches > 0; --touches) {
                // One touch in four starts on the menu button.
                Vec2 finger = below(4) == 0 ? game.find(sideMenuButton).at(0).box.centre() : anywhere();
                game.press(finger);
                for (auto strokes = below(4); strokes > 0; --strokes) {
                    const Vec2 goal = anywhere();
                    for (auto moves = 1 + below(12); moves > 0; --moves) {
                        // Goes a quarter of the remaining way, so the finger starts fast and slows
                        // down near its goal.
                        finger = lerp(finger, goal, 0.25f);
                        game.moveTo(finger);
                    }
                    // Changes while the finger is still down, so a screen can become busy in the
                    // middle of a swipe.
                    screen.busy = below(5) == 0;
                }
                game.release();
            }
            game.wait(0.35f);
            const bool isOpen = screen.getFraction() == 1;
            ASSERT_TRUE(isOpen || screen.isSideMenuClosed()) << "round " << round;
            ASSERT_EQ(screen.locked, isOpen) << "round " << round;
            // "opened" and "closing" must take turns, starting with "opened", so an odd number of
            // events means open.
            ASSERT_EQ(screen.events.size() % 2, isOpen ? 1 : 0) << "round " << round;
        }
    }
}

TEST_F(SideMenuTest, TheOwnEntryClosesItAndAnotherLeavesTheScreen) {
    MenuScreen& screen = open(SideBoardMenu::Settings);
    game.toggleSideMenu();
    game.tap("settings_btn.png");
    game.wait(0.35f);
    // The own entry must not replace the screen with a new one of the same kind.
    ASSERT_EQ(game.running<MenuScreen>(), &screen);
    EXPECT_TRUE(screen.isSideMenuClosed());

    game.toggleSideMenu();
    game.tap("bonus_passive_btn.png");
    EXPECT_TRUE(game.waitForScene<BonusScreen>(1));
}

TEST_F(SideMenuTest, OpeningShowsTheLatestBalanceAndOnlyBadgesWithACount) {
    open();
    // Set after the screen was made, so the menu has to read the balance when it opens.
    game.own({.stones = 12500});
    game.state().achievements.badgeAmount = 3;
    game.toggleSideMenu();
    // Counts of zero must not appear, and the title is hidden with the faded content.
    EXPECT_THAT(game.texts(), UnorderedElementsAre("12500", "3"));
}

TEST_F(SideMenuTest, OfflineTheChallengeEntryGoesAndTheGapCloses) {
    MenuScreen& screen = open();
    game.toggleSideMenu();
    const Vec2 challengePlace = game.find("challenge.png").at(0).box.centre();
    game.setOffline(true);
    screen.getSideBoard().rearrangeButtons();
    EXPECT_FALSE(game.shows("challenge.png"));
    // The next entry moves to exactly the place that became free.
    EXPECT_EQ(game.find("achievement_btn.png").at(0).box.centre(), challengePlace);
}

TEST_F(SideMenuTest, TheChallengeEntryWaitsForASignInThatIsUnderWay) {
    // With replies held, no answer can change the sign-in while the test looks. The flag given to
    // the screen is then the one difference between the two rounds.
    game.network.holding = true;
    game.backEnd().logOut();
    for (const bool signingIn : {true, false}) {
        show<MenuScreen>(game, SideBoardMenu::Home, signingIn);
        game.toggleSideMenu();
        EXPECT_EQ(game.shows("challenge.png"), signingIn);
    }
}

} // namespace
