/*
 * Drives the settings screen through volumes, language changes, social logins, rating and credits.
 * The tests set up what the host, the network or another player will answer, use the screen, and
 * then compare the texts on show with the requests and calls that were recorded. Held replies let
 * a test act between a request and its answer. Counts depend on when those records were last
 * cleared, so an extra login or restart in a test changes them.
 */
#include "Home/CreditsScreen.h"
#include "Home/SettingsScreen.h"
#include "home/HomeFixture.h"
#include "support/TestPlayer.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class SettingsTest : public HomeFixture {
protected:
    SettingsTest() { restart(); }

    // Serves as the set-up and, within a test, as the check that a setting was stored. Clearing
    // the sent requests leaves out those of signing in and opening the screen.
    void restart() {
        game.startSignedIn();
        game.open(&SceneManager::replaceToSettings);
        game.network.sent.clear();
    }
    // Drags from the middle of the bar to a fraction of its width. A fraction below 0 ends left of
    // the bar, which the slider has to treat as 0.
    void slide(std::size_t slider, float fraction) {
        const Rect bar = game.find("slider_Progress.png").at(slider).box;
        game.drag(bar.centre(), bar.at(fraction, 0.5f));
    }
    void chooseLanguage(const std::string& nameKey) {
        game.tapText("ssLanguageBtn");
        game.tapText(nameKey);
    }
    // Toggles the menu as a side effect: when this returns true, the menu is left open.
    bool menuOpens() {
        game.toggleSideMenu();
        return game.shows("settings_btn.png");
    }
    // The mark proves that the language list still opens. The list has to be closed again before
    // the menu can be tried.
    void expectUnlocked() {
        EXPECT_FALSE(game.showsText("hsLoadDictionary"));
        game.tapText("ssLanguageBtn");
        EXPECT_TRUE(game.shows("mark.png"));
        game.tapBeside();
        EXPECT_TRUE(menuOpens());
    }
};

TEST_F(SettingsTest, VolumesApplyAtOnceAndReadTheSameAfterARestart) {
    EXPECT_TRUE(game.shows("Music: 35%") && game.shows("Sounds: 50%"));
    // As a float, 0.53 times 100 is just short of 53.
    slide(0, 0.532f);
    slide(1, -0.1f);
    EXPECT_TRUE(game.shows("Music: 53%") && game.shows("Sounds: 0%"));
    EXPECT_FLOAT_EQ(game.getAudio().musicVolume, 0.53f);
    EXPECT_EQ(game.getAudio().effectsVolume, 0);

    restart();
    EXPECT_TRUE(game.shows("Music: 53%") && game.shows("Sounds: 0%"));
}

TEST_F(SettingsTest, ANewLanguageIsStoredAndHoldsThePlayerUntilItsListsHaveCome) {
    // Choosing the language already in use leaves the list open, which is why the next language
    // can be tapped without opening it again.
    chooseLanguage("cLangEN");
    EXPECT_TRUE(game.shows("mark.png"));
    game.network.holding = true;
    game.tapText("cLangRU");
    EXPECT_TRUE(game.showsText("hsLoadDictionary"));
    EXPECT_FALSE(menuOpens());

    game.releaseReplies();
    EXPECT_EQ(game.network.count("get_dictionary"), 4);
    EXPECT_THAT(game.network.last("get_dictionary"), HasSubstr(R"("ru")"));
    expectUnlocked();

    restart();
    EXPECT_EQ(game.state().getLanguagesPrefix(), "ru");
    // The English lists are still on the device, so going back needs no request and does not lock
    // the screen.
    chooseLanguage("cLangEN");
    EXPECT_THAT(game.network.sent, IsEmpty());
    expectUnlocked();
}

TEST_F(SettingsTest, AChangeThatStopsLeavesANoticeAndAnUnlockedScreen) {
    game.setOffline(true);
    chooseLanguage("cLangRU");
    EXPECT_TRUE(game.showsText("ssChangeOffline"));

    game.setOffline(false);
    // Fails one request. The server error comes first and covers the notice, so it has to be
    // closed before the notice can be checked.
    game.network.failNext("get_dictionary");
    chooseLanguage("cLangDA");
    EXPECT_FALSE(game.showsText("ssChangeOffline"));
    game.settle();
    ASSERT_TRUE(game.showsServerError());
    game.tapBeside();
    EXPECT_TRUE(game.showsPart(game.text("ssFailure")));
    expectUnlocked();
}

TEST_F(SettingsTest, AListThatCannotBeSavedIsExplainedAndTheChangeGoesOn) {
    // A folder with something in it stands where the list for five letters would go, so no file
    // can be written there. The other lists must still be fetched.
    std::filesystem::create_directories(backend::BackEnd::getLocalDictionaryPath("ru", 5) / "in-the-way");
    chooseLanguage("cLangRU");
    game.settle();
    EXPECT_EQ(game.network.count("get_dictionary"), 4);
    EXPECT_TRUE(game.showsText("smDictionaryNotSaved"));
    game.tapBeside();
    EXPECT_FALSE(game.showsPart(game.text("ssFailure")));
    expectUnlocked();
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(SettingsTest, SocialLoginsShowTheirNamesAndOneLogoutEndsBoth) {
    const std::string logOut = game.text("ssLogout");
    // The host has no account to offer yet, so this login comes to nothing and no logout button
    // appears.
    game.choose("Facebook.png");
    EXPECT_FALSE(game.shows(logOut));

    game.host.facebook = {{.id = "11", .name = "Alice Archer"}, {}};
    game.host.twitter = {{.id = "22", .name = "alice_tweets"}, {}};
    // The second tap on Facebook finds the player logged in and must not log in again. The count
    // of 2 below is the failed try from before plus one success.
    for (const char* button : {"Facebook.png", "Facebook.png", "Twitter.png"}) {
        game.tap(button);
        game.settle();
    }
    EXPECT_EQ(game.host.count("loginFacebook"), 2);
    EXPECT_TRUE(game.shows("Alice Archer") && game.shows("alice_tweets") && game.shows(logOut));
    EXPECT_EQ(game.backEnd().GetCurrentUser()->twitterId, 22U);

    // Opening the screen anew shows that the logout button also appears for logins made earlier.
    game.open(&SceneManager::replaceToSettings);
    game.tap(logOut);
    EXPECT_THAT(game.find(game.text("ssLogin")), SizeIs(2));
    EXPECT_FALSE(game.shows(logOut));
    EXPECT_EQ(game.backEnd().GetCurrentUser()->twitterId, 0U);
    game.tap("Twitter.png");
    EXPECT_EQ(game.host.count("loginTwitter"), 2);
}

TEST_F(SettingsTest, ALinkConfirmedAfterTheLogoutDoesNotBringTheLogoutButtonBack) {
    game.host.facebook = {{.id = "11", .name = "Alice Archer"}, {}};
    game.host.twitter = {{.id = "22", .name = "alice_tweets"}, {}};
    game.choose("Facebook.png");
    // The name appears as soon as the host has logged in, while the server's answer is held back.
    // The logout thus comes first, and the late confirmation must not undo it.
    game.network.holding = true;
    game.tap("Twitter.png");
    ASSERT_TRUE(game.waitFor("alice_tweets"));
    game.tapText("ssLogout");
    game.releaseReplies();
    EXPECT_FALSE(game.showsText("ssLogout"));
}

TEST_F(SettingsTest, AnAccountThatAnotherPlayerLinkedFirstStaysHisAndIsShownAsNotLinked) {
    TestPlayer bob = TestPlayer::signedIn(game.server, "Bob");
    ASSERT_EQ(bob.send("link_by_fb", R"("fb_id":11,"fb_email":"","fb_avatar":"")").error(), 0);
    const std::string notice = game.text("ssLinkTaken_1") + "Facebook" + game.text("ssLinkTaken_2");
    game.host.facebook = {{.id = "11", .name = "Alice Archer"}, {}};
    // Drops earlier host calls, so the single logout counted below is the one that follows the
    // refused link.
    game.host.calls.clear();
    game.choose("Facebook.png");
    EXPECT_TRUE(game.shows(notice));
    EXPECT_THAT(game.find(game.text("ssLogin")), SizeIs(2));
    EXPECT_FALSE(game.showsText("ssLogout"));
    EXPECT_EQ(game.host.count("logoutFacebook"), 1);
    // One row with Bob's id means that the link did not change hands and no second one was added.
    EXPECT_EQ(game.server.sql("SELECT player_id FROM links"), (TestServer::Table{{std::to_string(bob.id)}}));

    game.host.twitter = {{.id = "22", .name = "alice_tweets"}, {}};
    game.choose("Twitter.png");
    EXPECT_TRUE(game.shows("alice_tweets") && game.showsText("ssLogout"));
    EXPECT_FALSE(game.shows(notice));
    game.tap("Facebook.png");
    // The second login shows that the refused account counts as logged out and can be tried again.
    EXPECT_EQ(game.host.count("loginFacebook"), 2);
}

TEST_F(SettingsTest, RatingNeedsAConnection) {
    game.tapText("ssRateBtn");
    game.setOffline(true);
    // Offline, the tap brings up the error and does not reach the host, so the count stays at the
    // one from before.
    game.tapText("ssRateBtn");
    EXPECT_EQ(game.host.count("rateApplication"), 1);
    EXPECT_TRUE(game.showsServerError());
}

TEST_F(SettingsTest, TheCreditsHaveTheirOwnTuneAndScrollToTheirLastLine) {
    game.state().playBackgroundMusic(BackgroundMusic::Home);
    const std::string homeTune = game.getAudio().music;
    game.tapText("ssCreditsBtn");
    ASSERT_TRUE(game.waitForScene<CreditsScreen>());
    EXPECT_NE(game.getAudio().music, homeTune);

    // With y growing upwards from the window's bottom edge, a negative value means that the line
    // is still out of sight below it.
    const auto lastLine = [&] { return game.find(game.text("csMailTo")).at(0).box.y; };
    EXPECT_LT(lastLine(), 0);
    game.turnWheel(window(0.5f, 0.3f), 50);
    game.wait(1);
    EXPECT_GT(lastLine(), 0);

    game.tap("add_btn.png");
    ASSERT_TRUE(game.waitForScene<SettingsScreen>());
    EXPECT_EQ(game.getAudio().music, homeTune);
}

} // namespace
