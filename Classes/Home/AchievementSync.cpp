/*
 * Walks through the server's list and raises each known station's stored stage one step at a time,
 * then sets whether its reward is accepted.
 */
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
        // With 5 approved, 3 stages and a stored stage of 1, the loop runs twice and ends at 3.
        const int collected = std::min(entry.approvedCount, station->getStageCount());
        for (int stage = stored.getAchievementStage(*station); stage < collected; ++stage) {
            stored.increaseAchievementStage(*station);
        }
        stored.setAchievementAccept(*station, entry.isAccepted(entry.stage));
    }
    // Counted afresh, since the badge may already hold the rewards that the device knew of.
    stored.countWaitingRewards();
}
