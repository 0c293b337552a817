/*
 * Takes pictures of the map, the statistics, the leaderboard and the bonuses, with content chosen
 * to strain the layout, such as a long player name. The tests follow one pattern: prepare the
 * data, open a screen, then go from state to state and shoot after each tap. The order of the
 * steps matters, because a popup that stays open or a message that has not faded would be in the
 * next picture.
 */
#include "progress/ProgressSteps.h"
#include "support/Gallery.h"

#include <fmt/core.h>

using namespace support;

namespace {

class ProgressGallery : public GalleryTest {
protected:
    ProgressGallery() : GalleryTest({.player = "Wolfgang Amadeus Wunderwort"}) {
        game.startSignedIn();
        // The steps that upload games and add ranked players read the language from this state, so
        // it has to be set before them. The server is told the same.
        game.state().setLanguagesPrefix(Prefixes::En);
        game.backEnd().setLanguage("en");
    }

    // In shares that put a label straight above the pie chart and one straight below, where room is scarcest.
    void playEveryLength() {
        uploadGame(game, 60, 43, {"STOP", "POTS", "TOPS", "BOOK", "FISH", "JUMP"}, {"MILK", "WIND"});
        uploadGame(game, 15, 50, {"LEMON"});
        uploadGame(game, 80, 64, {"LISTEN", "SILENT", "BANANA", "PLANET"});
        uploadGame(game, 25, 41, {"KITCHEN"});
    }

    void shootAfterTap(const std::string& keyOrPicture, const std::string& name,
                       std::optional<std::size_t> index = {}) {
        game.choose(keyOrPicture, index);
        // Gives animations time to finish, so that the picture shows the state at rest.
        game.wait(0.6f);
        shoot(name);
    }
};

TEST_P(ProgressGallery, TheMapAndItsStations) {
    Achievements& achievements = game.state().achievements;
    // Five stages complete a station, so the map has a finished one beside one with a reward at
    // its first stage and one with a reward before any.
    for (int stage = 0; stage < 5; ++stage) {
        achievements.increaseAchievementStage({AchievementLines::Commuter, 2});
    }
    achievements.increaseAchievementStage({AchievementLines::SchoolTrip, 3});
    achievements.setAchievementAccept({AchievementLines::SchoolTrip, 3}, false);
    achievements.setAchievementAccept({AchievementLines::Explorer, 1}, false);
    // The rewards above were set by hand, so they are counted anew before the map opens.
    achievements.countWaitingRewards();
    game.open(&SceneManager::replaceToAchievements);
    shoot("map");
    for (const Station station : allStations()) {
        tapStation(game, station);
        // The line goes into the name as a number, since it has to be converted before it can be
        // formatted.
        shoot(fmt::format("station-{}-{}", static_cast<int>(station.line), station.number));
        game.tapBeside();
    }
    shootAfterTap(sideMenuButton, "map-menu");
}

TEST_P(ProgressGallery, TheStatistics) {
    playEveryLength();
    game.open(&SceneManager::replaceToAchievements);
    shootAfterTap("asStatistic", "statistics");
    for (std::size_t list = 0; list < 4; ++list) {
        shootAfterTap("plusBtnCherry.png", fmt::format("statistics-list-{}", list), list);
        if (list == 0) {
            // The definition opens on top of the word list. Two taps beside are therefore needed
            // in this round, the first for the definition and the second for the list.
            shootAfterTap("btn_dictionary.png", "statistics-definition", 0);
            game.tapBeside();
        }
        game.tapBeside();
    }
    shootAfterTap("asChallengeTab", "statistics-challenges");
    shootAfterTap("asLastGameTab", "statistics-last");
    shootAfterTap("asBestGameTab", "statistics-best");
}

TEST_P(ProgressGallery, TheLeaderboard) {
    playEveryLength();
    // A long name with a seven-digit score tests the width of a row. The next player has Cyrillic
    // letters and, with 980 points, ties with the third ranked player.
    game.server.addRankedPlayer("Maximiliana", 1'234'567);
    game.server.addRankedPlayer("Боря", 980);
    addRankedPlayers(game, 3);
    game.open(&SceneManager::replaceToLeaderBoard);
    shoot("leaderboard");
    shootAfterTap("lsAllTimeTab", "leaderboard-all-time");
    shootAfterTap("btn_aqua.png", "leaderboard-player");
    shootAfterTap("lsOtherTab", "leaderboard-player-other");
}

TEST_P(ProgressGallery, TheBonuses) {
    game.open(&SceneManager::replaceToBonus);
    shootAfterTap("bsBonus2", "bonus-bought");
    shootAfterTap("bsBonus6", "bonus-too-dear");
    game.setOffline(true);
    shootAfterTap("bsBonus1", "bonus-offline");
    game.tapBeside();
    // The network must be back before the gift is opened, as the server has to grant it.
    game.setOffline(false);
    game.tapText("bsSpecialTab");
    shootAfterTap("longLabel.png", "bonus-gift");
    // The same button a second time, now that the gift of the day is used up.
    shootAfterTap("longLabel.png", "bonus-gift-taken");
    // Lets the announcement disappear before the next tab is photographed.
    game.wait(3);
    shootAfterTap("bsMessages", "bonus-messages");
    shootAfterTap(sideMenuButton, "bonus-menu");
}

INSTANTIATE_GALLERY(ProgressGallery);

} // namespace
