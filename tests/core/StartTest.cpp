/*
 * Checks that a start leads to a playable game whatever goes wrong on the way, and that the
 * window's shape picks the right design. The fixture's two helpers carry most tests:
 * closeErrorPopup() waits for an error and taps beside it, and expectAGameToOpen() goes from the
 * home screen into a game. In between, a test stops the server, cuts the network or prepares a bad
 * answer before start(). The last tests follow a push message to the lobby and a merge offer that
 * fails.
 */
#include "Core/EntryPoints.h"
#include "Match/MultiplayerScreen.h"
#include "Play/GameScreen.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

// Whatever the window's shape, the design stands upright, in a shape that its layouts were made for.
TEST(LaunchTest, TheFramesShapeChoosesTheDeviceClassItsPicturesAndTheDesign) {
    struct Case {
        engine::Size frame;
        devices device;
        engine::Size design;
        const char* folder;
    };
    // The height follows the frame: 300x500 gives 1242 * 500 / 300 = 2070, and a frame lying on
    // its side counts as upright. Shapes beyond the limits are held: 200x600 would need 3726 but
    // stops at 2898, and the square 500x500 would need 1536 but gets 2048.
    for (const Case& c : {Case{{300, 500}, devices::TallPhone, {1242, 2070}, "iPhone5Backs"},
                          Case{{500, 300}, devices::TallPhone, {1242, 2070}, "iPhone5Backs"},
                          Case{{1280, 720}, devices::TallPhone, {1242, 2208}, "iPhone5Backs"},
                          Case{{200, 600}, devices::TallPhone, {1242, 2898}, "iPhone5Backs"},
                          Case{{305, 500}, devices::Phone3x5, {1242, 2036}, "backs3x5"},
                          Case{{350, 500}, devices::Tablet, {1536, 2194}, "iPadBacks"},
                          Case{{1024, 768}, devices::Tablet, {1536, 2048}, "iPadBacks"},
                          Case{{500, 500}, devices::Tablet, {1536, 2048}, "iPadBacks"}}) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        // A new driver for each case, since the frame is given when it is built.
        GameDriver game({.frame = c.frame});
        game.start();
        EXPECT_EQ(game.state().device, c.device);
        EXPECT_EQ(engine::windowSize().width, c.design.width);
        // The division can leave a fraction, as in 1536 * 500 / 350 = 2194.3.
        EXPECT_NEAR(engine::windowSize().height, c.design.height, 1);
        EXPECT_THAT(engine::services().files.findAsset("frame.png").value_or(""), HasSubstr(c.folder));
    }
}

class StartTest : public testing::Test {
protected:
    void closeErrorPopup() {
        ASSERT_TRUE(game.waitUntil([&] { return game.showsServerError(); }));
        game.tapBeside();
    }

    void expectAGameToOpen() {
        game.waitForHome();
        game.tap("btn_5.png");
        EXPECT_TRUE(game.waitForScene<GameScreen>());
        // Closing an error popup must not have ended the game.
        EXPECT_FALSE(game.getEngine().hasEnded());
    }

    GameDriver game;
};

TEST_F(StartTest, WithoutTheServerAPlayerWithDictionariesGetsToPlay) {
    // A first start with the server leaves the dictionaries on the device that the second one
    // depends on.
    game.startSignedIn();
    game.server.stop();
    game.start();
    game.wait(8);
    EXPECT_TRUE(game.showsText("smAWSErrorText_2"));
    EXPECT_FALSE(game.showsText("hsNotLoggedText"));
    closeErrorPopup();
    expectAGameToOpen();
}

TEST_F(StartTest, ClosingTheErrorPopupWhileTheConnectionIsStillBeingTriedEndsNothing) {
    game.startSignedIn();
    // The player has just chosen a language whose download did not get anywhere.
    game.state().setLanguagesPrefix(Prefixes::Da);
    game.network.cut = true;
    game.start();
    closeErrorPopup();
    // The popup came while the client was still trying, and closing it has not stopped that. Once
    // the attempts are over a second popup appears, and closing that one leads home.
    ASSERT_TRUE(game.backEnd().isBusy());
    game.settle();
    closeErrorPopup();
    expectAGameToOpen();
}

TEST_F(StartTest, AFailedLoginStillLeadsToTheDictionariesAndAGame) {
    game.state().setSubsequentInit();
    // Marks the weekly sign-in reminder as just shown, so that it does not come up over the home
    // screen.
    game.state().setTimeShowNotLoggedPopup();
    // An answer that arrives but names user 0 counts as a failed login. No error popup has to be
    // closed in this case, unlike after the failed request below.
    game.network.answerNext("login_by_gp", R"({"user_id": 0})");
    game.start();
    expectAGameToOpen();
    EXPECT_FALSE(game.backEnd().isLogin());

    game.host.player = "";
    game.network.failNext("create_anon");
    game.start();
    closeErrorPopup();
    expectAGameToOpen();
}

TEST_F(StartTest, APushMessageOpensTheLobbyWhichAsksForItsRoomsOnceSignedIn) {
    game.host.openedFromPush = true;
    game.start();
    EXPECT_TRUE(game.running<MultiplayerScreen>());
    // The message is used up by opening the lobby, so it will not lead there again.
    EXPECT_FALSE(game.state().pushReceived);
    game.settle();
    // Exactly one request, although the lobby was open before the sign-in had finished.
    EXPECT_EQ(game.network.count("get_multiplayer_games"), 1);

    cppReceivePush("Your turn", "Bob has played");
    game.settle();
    EXPECT_THAT(game.getDialogs(), ElementsAre(Pair("Your turn", "Bob has played")));
    // A message that arrives in the open lobby makes it ask again, hence one more than before.
    EXPECT_EQ(game.network.count("get_multiplayer_games"), 2);
}

TEST_F(StartTest, AMergeOfferIsMadeAlsoAfterAPushMessageAndAFailedMergeLetsThePlayerIn) {
    game.host.player = "";
    game.startSignedIn();
    // The device now has an anonymous account and a player of the game service, which is what
    // brings up the merge offer.
    game.host.player = "Alice";
    game.host.openedFromPush = true;
    game.network.answerNext("migrate_user", R"({"user_id": 0})");
    game.start();
    ASSERT_TRUE(game.waitFor(game.text("gsQuitYes")));
    game.tapText("gsQuitYes");
    ASSERT_TRUE(game.waitUntil([&] { return game.getAudio().music == "HOME.ogg"; }));

    expectAGameToOpen();
    // The player is in with a balance, and the anonymous name has survived the failed merge.
    EXPECT_GT(game.state().wallet.balances().stones, 0);
    EXPECT_NE(game.state().getAnonymousPlayerName(), "");
}

} // namespace
