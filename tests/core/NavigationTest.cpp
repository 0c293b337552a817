/*
 * Checks which screen changes go through, and when a server error or a ban may appear over them.
 * The fixture signs in and opens the settings, then each test moves on through the SceneManager.
 * failARequest() plays a server error at a chosen moment, such as in the middle of a slide. Time
 * passes only when a test lets it, so the moments are exact.
 */
#include "Core/EntryPoints.h"
#include "Home/HomeScreen.h"
#include "Home/SettingsScreen.h"
#include "Match/MultiplayerScreen.h"
#include "Play/GameScreen.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

using namespace support;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class NavigationTest : public testing::Test {
protected:
    NavigationTest() {
        game.startSignedIn();
        game.open(&SceneManager::replaceToSettings);
    }

    // Prepares the failure before the request is sent, and then steps the game so that the answer
    // arrives. The request must be accepted, or there would be no error to show.
    void failARequest(backend::ErrorCode code = backend::ErrorCode::DatabaseFailed) {
        game.network.failNext("get_random_word", code);
        ASSERT_TRUE(game.backEnd().getRandomWord());
        game.step();
    }

    GameDriver game;
};

TEST_F(NavigationTest, ASlideTakesSixTenthsOfASecondAndHidesErrors) {
    game.scenes().replaceToHome(MoveDirection::Left);
    failARequest();
    game.wait(0.5f);
    // No scene of any class counts as running during the slide. After 0.5 + 0.15 = 0.65 s the 0.6
    // s are over and the home screen runs. The error from the slide is dropped, not kept for
    // later.
    EXPECT_FALSE(game.running<engine::Scene>());
    game.wait(0.15f);
    EXPECT_TRUE(game.running<HomeScreen>());
    EXPECT_FALSE(game.showsServerError());
}

TEST_F(NavigationTest, ErrorsShowOnePopupAtATimeAndNoneOnTheCredits) {
    const std::string message = game.text("smAWSErrorText_1");
    failARequest();
    failARequest();
    // Two failures, but one text on the screen: the second finds the popup already open.
    EXPECT_THAT(game.find(message), SizeIs(1));

    game.open(&SceneManager::replaceToCredits);
    failARequest();
    EXPECT_FALSE(game.shows(message));

    game.open(&SceneManager::replaceToSettings);
    failARequest();
    EXPECT_TRUE(game.shows(message));
}

TEST_F(NavigationTest, AnErrorLeadsFromTheFriendsToTheLobby) {
    game.open(&SceneManager::replaceToFriends);
    failARequest();
    EXPECT_TRUE(game.waitForScene<MultiplayerScreen>(0.1f));
}

TEST_F(NavigationTest, ABanIsShownEvenDuringASlideAndNothingLeadsAwayFromIt) {
    game.scenes().replaceToHome(MoveDirection::Left);
    game.wait(0.2f);
    failARequest(backend::ErrorCode::Banned);
    game.scenes().replaceToHome();
    // Two seconds outlast a slide, so a change to the home screen would be complete by now.
    // ElementsAre then demands that the ban is the sole text left.
    game.wait(2);
    EXPECT_THAT(game.texts(), ElementsAre(game.text("msBanText")));
}

TEST_F(NavigationTest, AGameOpensOnlyWithTheDictionaryOfItsLanguageAndLength) {
    ASSERT_TRUE(engine::replaceFile(game.dictionaryFile(6), "damaged"));
    ASSERT_TRUE(game.backEnd().loadDictionaryFromDevice());
    // Refused in turn: another language than the loaded one, the length whose file was damaged
    // above, an unknown language, and a length without a dictionary.
    for (const auto& [language, letters] : {std::pair{"ru", 7}, {"en", 6}, {"xx", 7}, {"en", 9}}) {
        EXPECT_FALSE(game.scenes().replaceToGame({}, language, letters)) << language << letters;
    }
    game.settle();
    EXPECT_TRUE(game.running<SettingsScreen>());
    EXPECT_TRUE(game.showsServerError());

    // The game opens although this request has just been sent.
    ASSERT_TRUE(game.backEnd().getRandomWord());
    EXPECT_TRUE(game.scenes().replaceToGame({}, "en", 5));
    EXPECT_TRUE(game.waitForScene<GameScreen>());
    EXPECT_EQ(game.backEnd().getCurrentDictionary()->getLetters(), 5);
}

TEST_F(NavigationTest, OfflineOnlyTheSecondReturnToTheForegroundShowsTheError) {
    game.host.hasNetwork = false;
    game.spendInBackground(1);
    // The banner's size arrives between the first two returns. The error is absent after the
    // second return and there after the third, which is the second one since cppSetAdSize().
    cppSetAdSize(320, 50);
    game.spendInBackground(1);
    EXPECT_FALSE(game.showsServerError());
    game.spendInBackground(1);
    EXPECT_TRUE(game.showsServerError());
}

TEST_F(NavigationTest, TextsFollowTheSystemLanguageAfterTheBackground) {
    const std::string english = game.text("gsQuitYes");
    game.setSystemLanguage("ru");
    // The change alone does nothing; the texts are read anew on the return to the foreground.
    EXPECT_EQ(game.text("gsQuitYes"), english);
    game.spendInBackground(1);
    EXPECT_EQ(game.text("gsQuitYes"), "Да");
}

} // namespace
