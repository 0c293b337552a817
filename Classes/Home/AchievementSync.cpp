#include "Home/AchievementSync.h"

#include "Core/Singleton.h"

#include <algorithm>

void syncAchievements(const std::vector<backend::Achievement>& achievements) {
    Achievements& stored = Singleton::getInstance().achievements;
    if (achievements.empty()) {
        stored.discardAllAchievements();
    }
    for (const backend::Achievement& entry : achievements) {
        const std::optional<Station> station = Station::of(entry.kind);
        if (!station) {
            continue;
        }
        const int collected = std::min(entry.approvedCount, station->getStageCount());
        for (int stage = stored.getAchievementStage(*station); stage < collected; ++stage) {
            stored.increaseAchievementStage(*station);
        }
        const bool accepted = entry.isAccepted(entry.stage);
        stored.setAchievementAccept(*station, accepted);
        stored.badgeAmount += accepted ? 0 : 1;
    }
}
