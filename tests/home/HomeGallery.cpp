/*
 * Takes pictures of the splash, home, tutorial, settings and credits screens in states that are
 * hard to reach by hand. Each test prepares the server, network, host or files first, then drives
 * the game to the moment wanted and shoots it under a fixed name. The order matters, since later
 * pictures build on the state that earlier steps left behind.
 */
#include "home/HomeFixture.h"
#include "support/Gallery.h"
#include "support/TestPlayer.h"

using namespace support;

namespace {

class HomeGallery : public GalleryTest {};

TEST_P(HomeGallery, Start) {
    game.network.cut = true;
    game.start();
    game.wait(5);
    shoot("splash-unreachable");
    game.tapBeside();
    game.tapBeside();
    shoot("splash-notice");

    game.network.cut = false;
    startWithMergeAhead(game, "Alexandra Featherstonehaugh-Cholmondeley");
    // With this list gone there is something to load after the merge question, so the loading text
    // appears and can be waited for.
    remove(game.dictionaryFile(6));
    game.wait(2.7f);
    shoot("splash-title");
    game.wait(2.3f);
    shoot("splash-logo");
    ASSERT_TRUE(game.waitFor(game.text("gsQuitYes")));
    shoot("splash-merge");
    game.tapText("gsQuitYes");
    ASSERT_TRUE(game.waitFor(game.text("hsLoadDictionary")));
    shoot("splash-loading");
}

TEST_P(HomeGallery, Home) {
    game.startSignedIn();
    // The state is filled in before the home screen is made anew, so that the new screen shows it.
    game.state().multiplayerBadgeAmount = 12;
    game.state().setRandomWord("KITCHEN");
    game.state().setRandomWordDefinition(
        "A room equipped for preparing meals, where the whole household "
        "somehow ends up standing whenever there is a party somewhere else.");
    game.scenes().replaceToHome();
    game.wait(2);
    shoot("home");
    game.toggleSideMenu();
    shoot("home-word");
    game.tap(sideMenuButton);
    game.wait(14);
    shoot("home-act");
    game.tapBeside();
    game.wait(1);

    game.scenes().setLoggedGC(false, "");
    shoot("home-reminder");
    game.tapBeside();
    remove(game.dictionaryFile(4));
    game.tap("btn_4.png");
    shoot("home-no-dictionary");
    game.tapBeside();
    game.scenes().dictionaryNotSaved();
    shoot("home-dictionary-not-saved");
    game.tapBeside();
    game.scenes().signInPostponed();
    shoot("home-sign-in-postponed");
}

TEST_P(HomeGallery, Tutorial) {
    game.startSignedIn();
    game.scenes().replaceToTutorial();
    for (int page = 1; page <= 5; ++page) {
        game.wait(0.6f);
        shoot(fmt::format("tutorial-{}", page));
        // The last flick comes after page five has been shot and has no further page to turn to.
        game.flick(0.8f, 0.2f);
    }
    // The start button opens the game for this dictionary, so its file has to be missing for the
    // notice to appear.
    game.state().currentDictionary = 4;
    remove(game.dictionaryFile(4));
    game.tapText("tsGetStartedBtn");
    shoot("tutorial-no-dictionary");
}

TEST_P(HomeGallery, SettingsAndCredits) {
    game.startSignedIn();
    game.open(&SceneManager::replaceToSettings);
    // The empty answer makes the language change fail. Holding the replies back first leaves time
    // to shoot the loading state, and releasing them brings the failure.
    game.network.answerNext("get_dictionary", "{}");
    game.tapText("ssLanguageBtn");
    game.network.holding = true;
    game.tapText("cLangES");
    shoot("settings-loading");
    game.releaseReplies();
    shoot("settings-failure");

    // Another player links Twitter account 22 first, so the attempt from the settings is turned
    // down as taken.
    TestPlayer holder = TestPlayer::signedIn(game.server, "Holder");
    ASSERT_EQ(holder.send("link_by_tw", R"("tw_id":22,"tw_email":"","tw_avatar":"")").error(), 0);
    game.host.twitter = {{.id = "22", .name = "alexandra_f"}, {}};
    game.choose("Twitter.png");
    shoot("settings-link-taken");

    game.host.facebook = {{.id = "11", .name = "Alexandra Featherstonehaugh"}, {}};
    game.choose("Facebook.png");
    game.tapText("ssLanguageBtn");
    shoot("settings-languages");
    game.setOffline(true);
    game.tapText("cLangDA");
    shoot("settings");

    game.choose("ssCreditsBtn");
    shoot("credits");
    game.turnWheel(window(0.5f, 0.3f), 50);
    game.wait(1);
    shoot("credits-end");
}

INSTANTIATE_GALLERY(HomeGallery);

} // namespace
