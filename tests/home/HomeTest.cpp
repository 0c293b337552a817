/*
 * Checks the way from the home screen and the tutorial into games and the lobby, and the timing of
 * the side menu and the mascot. Tests drive the game by taps, flicks and waits, and read the
 * outcome from the running scene, the pictures on show and the back end. The mascot tests depend
 * on a newly made home screen, because its idle time starts there. Their waits are tuned to one
 * timeline, so a change to the idle times or the act affects several tests at once.
 */
#include "Home/HomeScreen.h"
#include "Home/SettingsScreen.h"
#include "Home/TutorialScreen.h"
#include "Match/MultiplayerScreen.h"
#include "Play/GameScreen.h"
#include "home/HomeFixture.h"

#include <fstream>
#include <set>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace {

class HomeTest : public HomeFixture {
protected:
    // A failed ASSERT here returns from this helper and not from the calling test, which goes on.
    void openHome() {
        game.scenes().replaceToHome();
        ASSERT_TRUE(game.waitForScene<HomeScreen>());
    }
    // Home is opened a second time on purpose: the new screen begins its idle time at zero, which
    // the waits of the mascot tests count from.
    void startAtFreshHome() {
        game.startSignedIn();
        openHome();
    }
    // The first run has not been marked as done.
    void startAsNewPlayer() {
        game.start();
        game.waitForHome();
    }
    void damageDictionary(int letters) { std::ofstream(game.dictionaryFile(letters)) << "rubbish"; }
    bool showsPage(int page) { return game.shows(game.text(fmt::format("tsText{}", page))); }

    // Such as "moonwalk03.png". Empty while Drubbie is out of sight.
    std::string mascotFrame() {
        for (const auto& shown : game.everythingShown()) {
            const auto* sprite = dynamic_cast<Sprite*>(shown.node);
            // The mascot is recognised by its double scale, and counts as seen once its centre is
            // left of the window's right edge.
            if (sprite && sprite->getScale() == Vec2{2, 2} && shown.box.centre().x < windowWidth()) {
                return sprite->getPictureName();
            }
        }
        return "";
    }
    // Cuts the frame name at its first digit, so "moonwalk03.png" gives "moonwalk". An empty frame
    // gives an empty pose.
    std::string mascotPose() {
        const std::string frame = mascotFrame();
        return frame.substr(0, frame.find_first_of("0123456789"));
    }
    // The button rests at 0.38 of the window's height and slides down when the stage opens, with y
    // growing upwards. The limit of 0.37 therefore lies just below its resting place.
    bool stageIsOpen() { return placeOf("btn_4.png").y < 0.37f * windowHeight(); }
};

TEST_F(HomeTest, TheFirstPlayPressLeadsThroughTheTutorialToThatGame) {
    startAsNewPlayer();
    game.tap("btn_6.png");
    ASSERT_TRUE(game.waitForScene<TutorialScreen>());
    game.tapText("tsGetStartedBtn");
    ASSERT_TRUE(game.waitForScene<GameScreen>());
    EXPECT_EQ(game.backEnd().getLetters(), 6);

    // The tutorial is shown once, so the second press goes straight to its game.
    openHome();
    game.tap("btn_4.png");
    ASSERT_TRUE(game.waitForScene<GameScreen>());
    EXPECT_EQ(game.backEnd().getLetters(), 4);
}

TEST_F(HomeTest, TheFirstChallengePressLeadsThroughTheTutorialToTheLobby) {
    startAsNewPlayer();
    game.tap(challengeButton);
    ASSERT_TRUE(game.waitForScene<TutorialScreen>());
    game.tapText("tsGetStartedBtn");
    ASSERT_TRUE(game.waitForScene<MultiplayerScreen>());

    game.settle();
    game.state().multiplayerBadgeAmount = 3;
    openHome();
    EXPECT_TRUE(game.shows("3"));
    game.tap(challengeButton);
    EXPECT_TRUE(game.waitForScene<MultiplayerScreen>());
}

TEST_F(HomeTest, AGameAfterACancelledChallengePressIsASingleGame) {
    startAtFreshHome();
    // Leaves a match in the state, as if a challenge were under way. The finger comes down on the
    // challenge button but lifts elsewhere, which makes the sound without counting as a press. The
    // single game must then clear all of the match fields.
    game.state().match = {.multiplayer = true, .challengeState = 4, .round = 2, .opponent = "Bob"};
    game.drag(placeOf(challengeButton), window(0.5f, 0.02f));
    EXPECT_THAT(game.getAudio().effects, SizeIs(1));
    game.tap("btn_7.png");
    ASSERT_TRUE(game.waitForScene<GameScreen>());

    const MatchState& match = game.state().match;
    EXPECT_FALSE(match.multiplayer);
    EXPECT_EQ(match.challengeState, MatchStage::noMatch);
    EXPECT_EQ(match.round, 0);
    EXPECT_EQ(match.opponent, "");
}

TEST_F(HomeTest, APlayPressLeavesTheWordsOfAnAbandonedGameBehind) {
    startAtFreshHome();
    game.tap("btn_4.png");
    ASSERT_TRUE(game.waitForScene<GameScreen>());
    const auto abandoned = game.backEnd().getCurrentDictionary();

    openHome();
    game.tap("btn_4.png");
    ASSERT_TRUE(game.waitForScene<GameScreen>());
    EXPECT_NE(game.backEnd().getCurrentDictionary(), abandoned);
}

TEST_F(HomeTest, ADamagedOrMissingDictionaryIsReportedAndTheOthersStillPlay) {
    startAtFreshHome();
    damageDictionary(5);
    // The first press sets the damaged file aside, so the second finds none.
    for (int press = 0; press < 2; ++press) {
        game.tap("btn_5.png");
        game.wait(1);
        ASSERT_TRUE(game.running<HomeScreen>());
        EXPECT_TRUE(game.showsText("hsNoDictionary"));
        game.tapBeside();
        // The notice must not hide a game that was opened after all, so the panel of the game
        // screen has to be absent.
        EXPECT_FALSE(game.shows("panel_GuessedWords.png"));
    }
    EXPECT_FALSE(game.getEngine().hasEnded());
    game.tap("btn_4.png");
    EXPECT_TRUE(game.waitForScene<GameScreen>());
}

TEST_F(HomeTest, TheTutorialReportsADamagedDictionaryAndOffersAWayOut) {
    startAsNewPlayer();
    damageDictionary(4);
    game.tap("btn_4.png");
    ASSERT_TRUE(game.waitForScene<TutorialScreen>());
    game.tapText("tsGetStartedBtn");
    EXPECT_TRUE(game.showsText("hsNoDictionary"));

    // After the notice is closed the tutorial must still work: pages turn, and a second failed
    // start still leaves a way home.
    game.tapBeside();
    game.flick(0.8f, 0.2f);
    game.wait(0.6f);
    EXPECT_TRUE(showsPage(2));
    game.tapText("tsGetStartedBtn");
    game.tapText("tsHomeBtn");
    EXPECT_TRUE(game.waitForScene<HomeScreen>());
}

TEST_F(HomeTest, FlicksTurnTheTutorialsPagesBetweenTheFirstAndTheLast) {
    game.startSignedIn();
    game.open(&SceneManager::replaceToSettings);
    game.tapText("ssReplayTourBtn");
    ASSERT_TRUE(game.waitForScene<TutorialScreen>());
    // Waits for the page to come to rest, then expects its picture in the middle of the window.
    // Pages count from 1 and dots from 0, so page 5 belongs to dot 4.
    const auto expectPage = [&](int page) {
        game.wait(0.6f);
        EXPECT_NEAR(placeOf(fmt::format("TutorialScreen{}.png", page)).x, windowWidth() / 2, 1);
        ASSERT_THAT(game.find("bigDot.png"), SizeIs(1));
        EXPECT_NEAR(placeOf("bigDot.png").x, game.find("purple_dot.png").at(page - 1).box.centre().x, 1);
    };
    // Neither movement may turn the page: the flick goes back from the first page, and the drag
    // takes 0.6 s, too slow for a flick.
    game.flick(0.2f, 0.8f);
    game.drag(window(0.9f, 0.5f), window(0.1f, 0.5f), 0.6f);
    expectPage(1);
    // Four flicks lead from page 1 to page 5; the other two must have no effect.
    for (int i = 0; i < 6; ++i) {
        game.flick(0.8f, 0.2f);
    }
    expectPage(5);
    game.flick(0.2f, 0.8f);
    expectPage(4);

    // The tutorial was opened from the settings, so its start button leads back there and not into
    // a game.
    game.tapText("tsGetStartedBtn");
    EXPECT_TRUE(game.waitForScene<SettingsScreen>());
    EXPECT_THAT(game.host.argumentsOf("logEvent"),
                IsSupersetOf({"Enter the SettingsScreen", "Enter the TutorialScreen"}));
}

// The buttons slide in at the hand-over and slide down as the mascot's stage opens. A finger that stays put
// presses the button that it came down on, however far that button has moved by the time it lifts.
TEST_F(HomeTest, AQuickPressOnAPlayButtonCountsWhileTheButtonsSlide) {
    // The place is looked up once, at the press. The release happens at that same spot, 0.12 s
    // later, when the button has moved on.
    const auto pressFive = [&] {
        game.press(placeOf("btn_5.png"));
        game.wait(0.12f);
        game.release();
    };
    game.start();
    // Catches the button on its way in: visible and left of 0.9 of the width, but still right of
    // the middle, as the next check confirms.
    ASSERT_TRUE(game.waitUntil(
        [&] { return game.shows("btn_5.png") && placeOf("btn_5.png").x < 0.9f * windowWidth(); }));
    ASSERT_GT(placeOf("btn_5.png").x, 0.5f * windowWidth());
    pressFive();
    ASSERT_TRUE(game.waitForScene<TutorialScreen>(1));
    EXPECT_EQ(game.state().currentDictionary, 5);

    openHome();
    ASSERT_TRUE(game.waitUntil([&] { return stageIsOpen(); }, 13));
    pressFive();
    ASSERT_TRUE(game.waitForScene<GameScreen>(1));
    EXPECT_EQ(game.backEnd().getLetters(), 5);
}

TEST_F(HomeTest, TheSideMenuShowsTheWordOfTheDayAndLocksTheButtons) {
    game.startAtHome();
    const std::string word = game.state().getRandomWord();
    ASSERT_NE(word, "");
    const Vec2 play = placeOf("btn_6.png");
    game.toggleSideMenu();
    EXPECT_TRUE(game.shows(word));
    EXPECT_TRUE(game.shows(game.state().getRandomWordDefinition()));
    // The open menu has pushed the button aside by the width of the board, so the tap lands on its
    // new place and must still do nothing.
    game.tapAt(play + Vec2{game.running<HomeScreen>()->getSideBoard().getWidthSideBoard(), 0});
    EXPECT_FALSE(stage().isChangingScene());

    game.flick(0.9f, 0.3f);
    game.wait(0.4f);
    EXPECT_FALSE(game.shows(word));
    EXPECT_TRUE(game.waitUntil([&] { return !mascotPose().empty(); }, 2));
    game.tapAt(play);
    EXPECT_TRUE(game.waitForScene<GameScreen>());
}

TEST_F(HomeTest, LeftAloneTheMascotPeeksInAndThenPerformsOneOfTwoActs) {
    startAtFreshHome();
    std::set<std::vector<std::string>> acts;
    // Which act comes is left to chance, so up to eight cycles are watched, ending early once both
    // have been seen. Each cycle begins when the stage has closed: the mascot is away at 0.7 s and
    // in sight at 1.4 s, and the stage is still shut at 10.8 s. By 11.7 s it has to be open, or
    // the wait below would end at once with no poses.
    for (int cycle = 0; cycle < 8 && acts.size() < 2; ++cycle) {
        game.wait(0.7f);
        EXPECT_EQ(mascotPose(), "");
        game.wait(0.7f);
        EXPECT_NE(mascotPose(), "");
        game.wait(9.4f);
        EXPECT_FALSE(stageIsOpen());
        game.wait(0.9f);

        std::vector<std::string> poses;
        ASSERT_TRUE(game.waitUntil(
            [&] {
                // Notes a pose when it differs from the last one, so many frames of one walk count
                // once. "move" can still appear twice, at the start and the end of an act.
                if (const std::string pose = mascotPose();
                    !pose.empty() && (poses.empty() || poses.back() != pose)) {
                    poses.push_back(pose);
                }
                return !stageIsOpen();
            },
            7.8f));
        acts.insert(poses);
    }
    // The set sorts its entries, which puts "moonwalk" before "move" whichever act came first.
    EXPECT_THAT(acts, ElementsAre(ElementsAre("moonwalk"),
                                  ElementsAre("move", "tostand", "knock", "playtheape", "move")));
}

TEST_F(HomeTest, TheMascotFidgetsAfterFiveSecondsAndThenEveryThree) {
    startAtFreshHome();
    game.wait(1.5f);
    // The first round is still until 4.9 s and must move by 5.15 s. Going on 1.1 s from a fidget
    // at 5 s gives 6.1 s, so 1.7 s of stillness reaches 7.8 s, just before the next one at 8 s.
    for (const float stillFor : {3.4f, 1.7f}) {
        const std::string frame = mascotFrame();
        const auto moves = [&] { return mascotFrame() != frame; };
        EXPECT_FALSE(game.waitUntil(moves, stillFor));
        EXPECT_TRUE(game.waitUntil(moves, 0.25f));
        game.wait(1.1f);
    }
}

TEST_F(HomeTest, TheActWaitsBehindASideMenuThatWasSwipedOpenButNotBehindOneOpenedByItsButton) {
    startAtFreshHome();
    const auto actBegins = [&] {
        // Drubbie has faded out by now, but the frame of his window still opens.
        return game.waitUntil([&] { return game.find("frame.png").at(0).node->getScale().x > 1; }, 13);
    };
    // This swipe opens the menu and holds the act back. The toggle then closes it, and the button
    // opens it again, this time without delaying the act.
    game.drag(window(0.3f, 0.7f), window(0.6f, 0.7f), 0.2f);
    EXPECT_FALSE(actBegins());
    game.toggleSideMenu();
    game.tap(sideMenuButton);
    EXPECT_TRUE(actBegins());
}

TEST_F(HomeTest, ATouchPutsTheActOffOrEndsItButNotWhileTheStageOpens) {
    startAtFreshHome();
    game.wait(9);
    // The touch at 9 s starts the idle time again. Without it the stage would have opened during
    // the second 9 s; with it, the opening follows within the next 2.2 s.
    game.tapBeside();
    game.wait(9);
    EXPECT_FALSE(stageIsOpen());

    ASSERT_TRUE(game.waitUntil([&] { return stageIsOpen(); }, 2.2f));
    // Comes while the stage is still opening and must be ignored, so the stage is open 3 s later.
    game.tapBeside();
    game.wait(3);
    EXPECT_TRUE(stageIsOpen());

    game.tapBeside();
    game.tapBeside();
    game.wait(0.8f);
    // 0.38 of the height is where the button rests with the stage closed.
    EXPECT_NEAR(placeOf("btn_4.png").y, 0.38f * windowHeight(), 1);
    EXPECT_EQ(mascotPose(), "");
}

} // namespace
