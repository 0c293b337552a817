#include "Widgets/Layout.h"
#include "progress/ProgressDriver.h"
#include "support/Gallery.h"

#include <fmt/core.h>

using namespace support;

namespace {

class ProgressGallery : public GalleryTest {
protected:
    ProgressGallery() : GalleryTest({.player = "Wolfgang Amadeus Wunderwort"}) {
        game.startSignedIn();
        game.state().setLanguagesPrefix(Prefixes::En);
        game.backEnd().setLanguage("en");
    }

    // In shares that put a label straight above the pie chart and one straight below, where room is scarcest.
    void playEveryLength() {
        uploadGame(game, 60, 75, {"STOP", "POTS", "TOPS", "BOOK", "FISH", "JUMP"}, {"MILK", "WIND"});
        uploadGame(game, 15, 50, {"LEMON"});
        uploadGame(game, 80, 64, {"LISTEN", "SILENT", "BANANA", "PLANET"});
        uploadGame(game, 25, 41, {"KITCHEN"});
    }

    void shootAfterTap(const Target& target, const std::string& name, std::optional<std::size_t> index = {}) {
        game.tap(target, index);
        game.settle();
        game.wait(0.6f);
        shoot(name);
    }
};

TEST_P(ProgressGallery, TheMapAndItsStations) {
    Achievements& achievements = game.state().achievements;
    for (int stage = 0; stage < 5; ++stage) {
        achievements.increaseAchievementStage({AchievementLines::Commuter, 2});
    }
    achievements.increaseAchievementStage({AchievementLines::SchoolTrip, 3});
    achievements.setAchievementAccept({AchievementLines::SchoolTrip, 3}, false);
    achievements.setAchievementAccept({AchievementLines::Explorer, 1}, false);
    achievements.countWaitingRewards();
    openScreen(game, &SceneManager::replaceToAchievements);
    shoot("map");
    for (const Station station : allStations()) {
        tapStation(game, station);
        shoot(fmt::format("station-{}-{}", static_cast<int>(station.line), station.number));
        tapBeside(game);
    }
    shootAfterTap("btn_sidebar100x64.png", "map-menu");
}

TEST_P(ProgressGallery, TheStatistics) {
    playEveryLength();
    openScreen(game, &SceneManager::replaceToAchievements);
    shootAfterTap(game.text("asStatistic"), "statistics");
    for (std::size_t list = 0; list < 4; ++list) {
        shootAfterTap("plusBtnCherry.png", fmt::format("statistics-list-{}", list), list);
        if (list == 0) {
            shootAfterTap("btn_dictionary.png", "statistics-definition", 0);
            tapBeside(game);
        }
        tapBeside(game);
    }
    shootAfterTap(game.text("asChallengeTab"), "statistics-challenges");
    shootAfterTap(game.text("asLastGameTab"), "statistics-last");
    shootAfterTap(game.text("asBestGameTab"), "statistics-best");
}

TEST_P(ProgressGallery, TheLeaderboard) {
    playEveryLength();
    game.server.addRankedPlayer("Maximiliana", 1'234'567);
    game.server.addRankedPlayer("Боря", 980);
    addRankedPlayers(game, 3);
    openScreen(game, &SceneManager::replaceToLeaderBoard);
    shoot("leaderboard");
    shootAfterTap(game.text("lsAllTimeTab"), "leaderboard-all-time");
    shootAfterTap("btn_aqua.png", "leaderboard-player");
    shootAfterTap(game.text("lsOtherTab"), "leaderboard-player-other");
}

TEST_P(ProgressGallery, TheBonuses) {
    openScreen(game, &SceneManager::replaceToBonus);
    shootAfterTap(game.text("bsBonus2"), "bonus-bought");
    shootAfterTap(game.text("bsBonus6"), "bonus-too-dear");
    game.setOffline(true);
    shootAfterTap(game.text("bsBonus1"), "bonus-offline");
    tapBeside(game);
    game.setOffline(false);
    game.tap(game.text("bsSpecialTab"));
    shootAfterTap("longLabel.png", "bonus-gift");
    shootAfterTap("longLabel.png", "bonus-gift-taken");
    game.wait(3);
    shootAfterTap(game.text("bsMessages"), "bonus-messages");
    shootAfterTap("btn_sidebar100x64.png", "bonus-menu");
}

INSTANTIATE_GALLERY(ProgressGallery);

} // namespace
