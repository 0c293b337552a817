#include "Core/EntryPoints.h"
#include "Home/HomeScreen.h"
#include "Home/SettingsScreen.h"
#include "Match/MultiplayerScreen.h"
#include "Play/GameScreen.h"
#include "Play/Stopwatch.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class NavigationTest : public Test {
protected:
    NavigationTest() {
        game.startSignedIn();
        game.scenes().replaceToSettings({});
        game.settle();
    }

    void failARequest(backend::ErrorCode code = backend::ErrorCode::DatabaseFailed) {
        game.network.failNext("get_random_word", code);
        ASSERT_TRUE(game.backEnd().getRandomWord());
        game.step();
    }

    void spendInBackground(std::time_t seconds) {
        game.minimise();
        game.advanceClock(seconds);
        game.restore();
    }

    support::GameDriver game;
};

TEST_F(NavigationTest, ASlideTakesSixTenthsOfASecondAndHidesErrors) {
    game.scenes().replaceToHome(MoveDirection::Left);
    failARequest();
    game.wait(0.5f);
    EXPECT_FALSE(game.running<engine::Scene>());
    game.wait(0.15f);
    EXPECT_TRUE(game.running<HomeScreen>());
    EXPECT_FALSE(game.showsServerError());
}

TEST_F(NavigationTest, ErrorsShowOnePopupAtATimeAndNoneOnTheCredits) {
    const std::string message = game.text("smAWSErrorText_1");
    failARequest();
    failARequest();
    EXPECT_THAT(game.find(message), SizeIs(1));

    game.scenes().replaceToCredits({});
    game.settle();
    failARequest();
    EXPECT_FALSE(game.shows(message));

    game.scenes().replaceToSettings({});
    game.settle();
    failARequest();
    EXPECT_TRUE(game.shows(message));
}

TEST_F(NavigationTest, AnErrorLeadsFromTheFriendsToTheLobby) {
    game.scenes().replaceToFriends({});
    game.settle();
    failARequest();
    EXPECT_TRUE(game.waitForScene<MultiplayerScreen>(0.1f));
}

TEST_F(NavigationTest, ABanIsShownEvenDuringASlideAndNothingLeadsAwayFromIt) {
    game.scenes().replaceToHome(MoveDirection::Left);
    game.wait(0.2f);
    failARequest(backend::ErrorCode::Banned);
    game.scenes().replaceToHome();
    game.wait(2);
    EXPECT_THAT(game.texts(), ElementsAre(game.text("msBanText")));
}

TEST_F(NavigationTest, AGameOpensOnlyWithTheDictionaryOfItsLanguageAndLength) {
    ASSERT_TRUE(engine::replaceFile(backend::BackEnd::getLocalDictionaryPath("en", 6), "damaged"));
    ASSERT_TRUE(game.backEnd().loadDictionaryFromDevice());
    for (const auto& [language, letters] : {std::pair{"ru", 7}, {"en", 6}, {"xx", 7}, {"en", 9}}) {
        EXPECT_FALSE(game.scenes().replaceToGame({}, language, letters)) << language << letters;
    }
    game.settle();
    EXPECT_TRUE(game.running<SettingsScreen>());
    EXPECT_TRUE(game.showsServerError());

    ASSERT_TRUE(game.backEnd().getRandomWord());
    EXPECT_TRUE(game.scenes().replaceToGame({}, "en", 5));
    EXPECT_TRUE(game.waitForScene<GameScreen>());
    EXPECT_EQ(game.backEnd().getCurrentDictionary()->getLetters(), 5);
}

TEST_F(NavigationTest, OfflineOnlyTheSecondReturnToTheForegroundShowsTheError) {
    game.host.hasNetwork = false;
    spendInBackground(1);
    cppSetAdSize(320, 50);
    spendInBackground(1);
    EXPECT_FALSE(game.showsServerError());
    spendInBackground(1);
    EXPECT_TRUE(game.showsServerError());
}

TEST_F(NavigationTest, TextsFollowTheSystemLanguageAfterTheBackground) {
    const std::string english = game.text("gsQuitYes");
    game.setSystemLanguage("ru");
    EXPECT_EQ(game.text("gsQuitYes"), english);
    spendInBackground(1);
    EXPECT_EQ(game.text("gsQuitYes"), "Да");
}

TEST_F(NavigationTest, ThePauseOfAGameOnlyEverTakesTimeAwayAlsoAcrossNewYear) {
    constexpr std::time_t newYear2025 = 1'735'689'600;
    ASSERT_TRUE(game.scenes().replaceToGame({}, "en", 7));
    ASSERT_TRUE(game.waitUntil([&] { return bool{game.state().timer}; }));
    game.advanceClock(newYear2025 - 10 - engine::services().clock());
    spendInBackground(20);
    EXPECT_TRUE(game.shows("100'"));
    spendInBackground(-3600);
    EXPECT_TRUE(game.shows("100'"));
}

} // namespace
