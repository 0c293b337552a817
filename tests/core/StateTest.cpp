/*
 * Checks the state kept on the device: word times, wallet, achievements, days, texts, volumes and
 * the banner. Most tests change it through Singleton or its parts and read it back, some after a
 * restart or with the clock moved. Others write straight to the key-value store, because its key
 * names and formats must stay readable to later builds. Tests of days and weeks go through
 * advanceClock(), so they do not depend on the real date.
 */
#include "rules/Calendar.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

using namespace support;
using backend::achievements_enum;
using testing::ElementsAre;

namespace {

class StateTest : public testing::Test {
protected:
    GameDriver game;
};

TEST(WordTimesTest, CountsTheLongestRunOfWordsWithin45Seconds) {
    const TemporaryFolder folder;
    engine::KeyValueStore store(folder.path / "settings");
    WordTimes times(store);
    // The first five times make exactly 45 seconds and count in full. With the sixth the sum is
    // 46, so the oldest word drops out and the longest run stays at 5.
    for (const float seconds : {10.0f, 10.0f, 10.0f, 10.0f, 5.0f, 1.0f}) {
        times.addGuessedWordsTime(seconds);
    }
    EXPECT_EQ(times.getGuessedWordsIn45Seconds(), 5);

    // Clears the count but not the times behind it: 9 + 1 + 5 + 10 + 10 + 10 is 45 again, now with
    // six words.
    times.discardGuessedWordsIn45Seconds();
    EXPECT_EQ(times.getGuessedWordsIn45Seconds(), 0);
    times.addGuessedWordsTime(9);
    EXPECT_EQ(times.getGuessedWordsIn45Seconds(), 6)
        << "the window outlasts the count, and holds exactly 45 s";

    times.discardGuessedWordsIn45Seconds();
    // A word that takes longer than 45 seconds does not even fit alone, so the count is 0 and not
    // 1.
    times.addGuessedWordsTime(50);
    EXPECT_EQ(times.getGuessedWordsIn45Seconds(), 0);
}

TEST(WordTimesTest, TheWindowAtTheEndOfAGameIsKeptForALaterRun) {
    const TemporaryFolder folder;
    const auto file = folder.path / "settings";
    {
        // The inner scope closes the first store before the file is opened again, as between two
        // runs of the game.
        engine::KeyValueStore store(file);
        WordTimes times(store);
        for (const float seconds : {50.0f, 2.5f, 0.125f, 20.0f}) {
            times.addGuessedWordsTime(seconds);
        }
        // This is the call that keeps the window. Times added after it are lost unless it is
        // called again.
        times.discardGuessedWordsIn45Seconds();
        times.addGuessedWordsTime(1); // In a game that never ends.
    }
    engine::KeyValueStore store(file);
    WordTimes times(store);
    // The sum is 44.625 seconds, just inside the window.
    times.addGuessedWordsTime(22);
    EXPECT_EQ(times.getGuessedWordsIn45Seconds(), 4) << "2.5 + 0.125 + 20 + 22 fit, and the 1 was never kept";

    // Times that no play could have kept make no window.
    store.setString("WordTimesIn45Seconds", "-100 1 1");
    WordTimes read(store);
    // The stored window must be ignored as a whole. Had its last 1 been used, 1 + 44 = 45 would
    // fit and the count would be 2.
    read.addGuessedWordsTime(44);
    EXPECT_EQ(read.getGuessedWordsIn45Seconds(), 1);
}

TEST_F(StateTest, TheWalletCountsAGameAndAPricePaidAheadOnlyWhileTheirScreensAreThere) {
    game.startSignedIn();
    Wallet& wallet = game.state().wallet;
    wallet.setServerTotals(game.playerId(), {.stones = 500, .skips = 1, .hints = 2, .solves = 3});
    // Bare nodes stand for the screens. The wallet ties each change to the life of the node it was
    // given.
    auto playScreen = std::make_unique<engine::Node>();
    auto turnScreen = std::make_unique<engine::Node>();
    wallet.openGame(playScreen.get());
    wallet.changeGame({.skips = -2, .hints = 1});
    wallet.payAhead(turnScreen.get(), 100);
    // The 500 stones less the 100 paid ahead make 400, one skip less two stops at 0, and two hints
    // and one make 3.
    EXPECT_EQ(wallet.balances(), (backend::Balances{400, 0, 3, 3})) << "no aid below 0";

    // With the nodes gone their changes no longer count, and the server's totals show again,
    // including the skip that had been held at 0.
    playScreen.reset();
    turnScreen.reset();
    EXPECT_EQ(wallet.balances(), (backend::Balances{500, 1, 2, 3}));
}

TEST_F(StateTest, AStationFiresAtEachGoalOnceUntilItIsComplete) {
    Achievements& achievements = game.state().achievements;
    const Station station{AchievementLines::Commuter, 2};
    const auto fires = [&](int value) {
        // Reports a value for this one kind of achievement and tells whether a station has newly
        // fired.
        return !achievements.fireStations({{achievements_enum::GuessXIn45, value}}).empty();
    };
    // The goals of the five stages in order. One less does not fire, the goal itself does, and
    // then nothing fires until the reward is collected, which moves the station to its next goal.
    for (const int goal : {12, 15, 20, 30, 45}) {
        SCOPED_TRACE(goal);
        EXPECT_FALSE(fires(goal - 1));
        EXPECT_TRUE(fires(goal));
        EXPECT_FALSE(fires(1000)) << "the reward still waits";
        EXPECT_EQ(achievements.badgeAmount, 1);
        EXPECT_EQ(achievements.getAchieveStones(station), 100);
        achievements.collectReward(station);
    }
    EXPECT_FALSE(fires(1000));
    // Goes one step past the end: the stored stage stays at 5.
    achievements.increaseAchievementStage(station);
    // The key is made of the line's and the station's number. Stored progress is found by it, so
    // changing the format would lose what players have.
    EXPECT_EQ(engine::services().store.getInt("Achievement_line0_station2"), 5);
    EXPECT_EQ(achievements.getAchievementsCondition(station), -1);
    EXPECT_EQ(achievements.getAchieveStones(station), -1);
    // With the second argument true, a complete station still tells its 100 stones instead of -1.
    EXPECT_EQ(achievements.getAchieveStones(station, true), 100);
}

TEST_F(StateTest, DiscardingResetsStagesAndBadgeButNotTheWaitingRewards) {
    Achievements& achievements = game.state().achievements;
    const Station explorer{AchievementLines::Explorer, 3};
    achievements.increaseAchievementStage(explorer);
    // This station has a single stage, so the second increase changes nothing.
    achievements.increaseAchievementStage(explorer);
    EXPECT_EQ(achievements.getAchievementStage(explorer), 1);
    EXPECT_THAT(
        achievements.fireStations({{achievements_enum::WinXMp, 2}, {achievements_enum::GameTimeX, 90}}),
        ElementsAre(achievements_enum::WinXMp, achievements_enum::GameTimeX));

    achievements.discardAllAchievements();
    EXPECT_EQ(achievements.getAchievementStage(explorer), 0);
    EXPECT_EQ(achievements.badgeAmount, 0);
    // The default is true, so false can come only from the stored flag: the reward still waits
    // after the discard.
    EXPECT_FALSE(engine::services().store.getBool("Accept_line2_station1", true));
}

TEST_F(StateTest, PlacesOffTheMapHaveNeitherGoalNorReward) {
    const Achievements& achievements = game.state().achievements;
    // Stations count from 1, so 0 lies before the first; 4 lies past the end of its line, and the
    // last case is a line that does not exist.
    for (const Station nowhere : {Station{AchievementLines::Tourist, 0},
                                  Station{AchievementLines::Commuter, 4}, Station{AchievementLines{4}, 1}}) {
        EXPECT_EQ(achievements.getAchievementsCondition(nowhere), -1);
        EXPECT_EQ(achievements.getAchieveStones(nowhere), -1);
    }
}

TEST_F(StateTest, ADayThatWasNeverStoredIsNotTodayEvenOnTheFirstOfJanuary) {
    // Midnight UTC on the first of January 2025. Days are stored counted from 0, so this one is
    // day 0, which a missing value read as 0 would wrongly match.
    constexpr std::time_t newYear2025 = 1'735'689'600;
    Singleton& state = game.state();
    game.advanceClock(newYear2025 - game.server.now());
    EXPECT_FALSE(state.isDaylyBonus());
    EXPECT_FALSE(state.isRandomWordShowedToday());

    state.setDaylyBonus();
    // One second before midnight is still the same day; the single second added further down
    // begins the next. The gift and the word of the day are kept separately, so setting one leaves
    // the other unset.
    game.advanceClock(server::secondsPerDay - 1);
    EXPECT_TRUE(state.isDaylyBonus());
    EXPECT_FALSE(state.isRandomWordShowedToday());
    state.setRandomWordShowedToday();
    EXPECT_TRUE(state.isRandomWordShowedToday());

    game.advanceClock(1);
    EXPECT_FALSE(state.isDaylyBonus());
    EXPECT_FALSE(state.isRandomWordShowedToday());
}

TEST_F(StateTest, ReadsWhatAnEarlierVersionStoredUnderTheSameNames) {
    // Forty days after the first of January, the same 40 that is stored below as the day of the
    // word and of the bonus.
    constexpr std::time_t tenthOfFebruary2025 = 1'735'689'600 + 40 * server::secondsPerDay;
    game.advanceClock(tenthOfFebruary2025 - game.server.now());
    engine::KeyValueStore& store = engine::services().store;
    store.setBool("isSubsequentInit", true);
    store.setFloat("MusicVolume", 0.2f);
    store.setFloat("SoundsVolume", 0.3f);
    store.setString("languagesPrefix", "da");
    store.setInt("GKPlayerId", 42);
    store.setString("GKPlayerName", "Ann");
    store.setString("AnonymousPlayerName", "Guest 7");
    store.setBool("MergeAccountsPopupShowed", true);
    store.setString("FacebookUserId", "71");
    store.setString("FacebookUserName", "Ann on Facebook");
    store.setString("TwitterId", "72");
    store.setString("TwitterName", "Ann on Twitter");
    store.setString("RandomWord", "KITCHEN");
    store.setString("RandomWordDefinition", "A room for cooking");
    store.setInt("WhenRandomWordShowed", 40);
    store.setInt("DayOfReceivingBonus", 40);
    // Minutes, with years of 365 days: 125 * 525,600 + 40 * 1440 = 65,757,600. That is the start
    // of the current day, so the reminder is not due.
    store.setInt("LastNotLoggedPopupShowed", 125 * 525'600 + 40 * 1440);
    // The two tokens are looked up in the host's protected storage, not in the key-value store.
    game.host.protectedStorage = {{"FacebookToken", "facebook token"}, {"DeviceToken", "push token"}};

    const Singleton& state = game.state();
    EXPECT_FALSE(state.isFirstInit());
    EXPECT_EQ(std::pair(state.getMusicVolume(), state.getSoundsVolume()), std::pair(0.2f, 0.3f));
    EXPECT_EQ(state.getLanguagesPrefix(), "da");
    EXPECT_EQ(state.getGameCenterPlayerId(), 42);
    EXPECT_THAT((std::vector{state.getGameCenterPlayerName(), state.getAnonymousPlayerName(),
                             state.getFBUserId(), state.getFBUserName(), state.getTwitterID(),
                             state.getTwitterName(), state.getRandomWord(), state.getRandomWordDefinition(),
                             state.getFBToken(), state.getDeviceToken()}),
                ElementsAre("Ann", "Guest 7", "71", "Ann on Facebook", "72", "Ann on Twitter", "KITCHEN",
                            "A room for cooking", "facebook token", "push token"));
    EXPECT_TRUE(state.isMergeAccountsPopupShowed());
    EXPECT_TRUE(state.isRandomWordShowedToday());
    EXPECT_TRUE(state.isDaylyBonus());
    EXPECT_FALSE(state.isTimeShowNotLoggedPopup());
}

TEST_F(StateTest, TheSignInReminderIsDueOnceAWeek) {
    Singleton& state = game.state();
    // Due at once when it has never been shown.
    EXPECT_TRUE(state.isTimeShowNotLoggedPopup());
    state.setTimeShowNotLoggedPopup();
    // A minute short of seven days is too early; at exactly seven days the reminder is due.
    game.advanceClock(7 * server::secondsPerDay - 60);
    EXPECT_FALSE(state.isTimeShowNotLoggedPopup());
    game.advanceClock(60);
    EXPECT_TRUE(state.isTimeShowNotLoggedPopup());
}

TEST_F(StateTest, TheDictionaryLanguageFollowsTheSystemUntilTheFirstRunIsOver) {
    const auto languageAfterStartIn = [&](const char* system) {
        game.setSystemLanguage(system);
        game.start();
        return game.state().getLanguagesPrefix();
    };
    // Dutch falls back to English, while Portuguese is taken over. Once the first run is over the
    // stored choice wins, so a Russian system still gives "pt".
    EXPECT_EQ(languageAfterStartIn("nl"), "en");
    EXPECT_EQ(languageAfterStartIn("pt"), "pt");
    game.state().setSubsequentInit();
    EXPECT_EQ(languageAfterStartIn("ru"), "pt");
}

TEST_F(StateTest, VolumesApplyAtOnceAndAgainAfterARestart) {
    const auto volumes = [&] {
        return std::pair(game.getAudio().musicVolume, game.getAudio().effectsVolume);
    };
    game.start();
    // The volumes of a game in which none has been set yet.
    EXPECT_EQ(volumes(), std::pair(0.35f, 0.5f));
    game.state().setMusicVolume(0.8f);
    game.state().setSoundsVolume(0);
    EXPECT_EQ(volumes(), std::pair(0.8f, 0.0f));
    game.start();
    EXPECT_EQ(volumes(), std::pair(0.8f, 0.0f));
}

TEST_F(StateTest, MusicPlaysUntilItIsStoppedWhateverTheEffects) {
    game.start();
    Singleton& state = game.state();
    state.playBackgroundMusic(musicForLetters(7));
    EXPECT_EQ(game.getAudio().music, "rock2.ogg");
    EXPECT_TRUE(state.isBackgroundMusicPlayed());

    state.stopMusic();
    state.playSound(SoundTypes::GameOver);
    state.playSound(SoundTypes::Ding);
    // The effects played after the stop must not bring the music back.
    EXPECT_EQ(game.getAudio().music, "");
    EXPECT_FALSE(state.isBackgroundMusicPlayed());
    EXPECT_THAT(game.getAudio().effects, ElementsAre("GameOver.ogg", "sfx_Q8ZT_82_Diiiin.mp3"));
}

TEST_F(StateTest, OnlyAChangedBannerRequestReachesTheHost) {
    // The first call repeats the state at the start and the third repeats the second, so just the
    // second and the fourth reach the host.
    for (const bool hide : {false, true, true, false}) {
        game.state().hideAdMob(hide);
    }
    EXPECT_EQ(game.host.count("hideAdMob"), 2);
}

} // namespace
