#include "HomeFixture.h"

#include "support/Gallery.h"

namespace {

class HomeGallery : public support::GalleryTest {};

TEST_P(HomeGallery, Start) {
    game.network.cut = true;
    game.start();
    game.wait(5);
    shoot("splash-unreachable");
    tapBeside(game);
    tapBeside(game);
    shoot("splash-notice");

    game.network.cut = false;
    startWithMergeAhead(game, "Alexandra Featherstonehaugh-Cholmondeley");
    remove(backend::BackEnd::getLocalDictionaryPath(GetParam().language, 6));
    game.wait(2.7f);
    shoot("splash-title");
    game.wait(2.3f);
    shoot("splash-logo");
    ASSERT_TRUE(game.waitFor(game.text("gsQuitYes")));
    shoot("splash-merge");
    game.tap(game.text("gsQuitYes"));
    ASSERT_TRUE(game.waitFor(game.text("hsLoadDictionary")));
    shoot("splash-loading");
}

TEST_P(HomeGallery, Home) {
    game.startSignedIn();
    game.state().multiplayerBadgeAmount = 12;
    game.state().setRandomWord("KITCHEN");
    game.state().setRandomWordDefinition(
        "A room equipped for preparing meals, where the whole household "
        "somehow ends up standing whenever there is a party somewhere else.");
    game.scenes().replaceToHome();
    game.wait(2);
    shoot("home");
    game.tap(menuButton);
    game.wait(0.4f);
    shoot("home-word");
    game.tap(menuButton);
    game.wait(14);
    shoot("home-act");
    tapBeside(game);
    game.wait(1);

    game.scenes().setLoggedGC(false, "");
    shoot("home-reminder");
    tapBeside(game);
    remove(backend::BackEnd::getLocalDictionaryPath(GetParam().language, 4));
    game.tap("btn_4.png");
    shoot("home-no-dictionary");
}

TEST_P(HomeGallery, Tutorial) {
    game.startSignedIn();
    game.scenes().replaceToTutorial();
    for (int page = 1; page <= 5; ++page) {
        game.wait(0.6f);
        shoot(fmt::format("tutorial-{}", page));
        flick(game, 0.8f, 0.2f);
    }
    game.state().currentDictionary = 4;
    remove(backend::BackEnd::getLocalDictionaryPath(GetParam().language, 4));
    game.tap(game.text("tsGetStartedBtn"));
    shoot("tutorial-no-dictionary");
}

TEST_P(HomeGallery, SettingsAndCredits) {
    game.startSignedIn();
    openSettings(game);
    game.network.answerNext("get_dictionary", "{}");
    game.tap(game.text("ssLanguageBtn"));
    game.network.holding = true;
    game.tap(game.text("cLangES"));
    shoot("settings-loading");
    game.network.holding = false;
    game.settle();
    shoot("settings-failure");

    game.host.facebook = {{.id = "11", .name = "Alexandra Featherstonehaugh"}, {}};
    game.tap("Facebook.png");
    game.settle();
    game.tap(game.text("ssLanguageBtn"));
    shoot("settings-languages");
    game.setOffline(true);
    game.tap(game.text("cLangDA"));
    shoot("settings");

    game.tap(game.text("ssCreditsBtn"));
    game.settle();
    shoot("credits");
    game.turnWheel(window(0.5f, 0.3f), 50);
    game.wait(1);
    shoot("credits-end");
}

INSTANTIATE_GALLERY(HomeGallery);

} // namespace
