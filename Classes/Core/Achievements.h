#pragma once

#include "AWS/BackEnd/User.h"
#include "Wire/Names.h"

#include <array>
#include <optional>
#include <vector>

// The numbers are part of the stored keys.
enum class AchievementLines { Commuter, SchoolTrip, Tourist, Explorer };

inline constexpr std::array allAchievementLines{AchievementLines::Commuter, AchievementLines::SchoolTrip,
                                                AchievementLines::Tourist, AchievementLines::Explorer};
constexpr int stationsPerLine = 3;

// A place on the achievement map.
struct Station {
    AchievementLines line;
    int number; // From 1 to 3.

    // Nothing for a kind that is not on the map.
    static std::optional<Station> of(backend::achievements_enum kind);
    backend::achievements_enum getKind() const;
    int getStageCount() const;

    bool operator==(const Station&) const = default;
};

// Line by line.
std::vector<Station> allStations();

// What a game has brought the counter of one station to.
struct StationCounter {
    backend::achievements_enum kind;
    int value;
};

// The goals and rewards of the twelve stations, and the player's stored progress at each. A station fires
// when its counter reaches the goal of its stage; collecting the reward then moves it on to the next stage.
class Achievements {
public:
    // The number of stages collected.
    int getAchievementStage(Station station) const;
    bool isComplete(Station station) const;
    // Never beyond the last stage.
    void increaseAchievementStage(Station station);

    // False while a reward waits to be collected.
    bool isAchievementAccept(Station station) const;
    void setAchievementAccept(Station station, bool accepted);
    // A complete station has nothing left to collect, whatever its flag says.
    bool isRewardWaiting(Station station) const;
    // Moves the station on to its next stage, and takes it off the badge.
    void collectReward(Station station);

    // The goal of the current stage, and the reward of that or the previous one. -1 where there is none.
    int getAchievementsCondition(Station station) const;
    int getAchieveStones(Station station, bool previous = false) const;

    // Fires each station whose counter has reached its goal, unless it is complete or its reward still waits.
    // Returns their kinds in the order given, for the server.
    std::vector<backend::achievements_enum> fireStations(const std::vector<StationCounter>& counters);

    // A claim that the server's answer shows the outcome of. What it did not raise is not reached after all:
    // the station goes back to its goal, and fires again when that is reached. Without an answer the whole
    // claim goes back.
    void awaitClaim(std::vector<backend::achievements_enum> kinds) { claimed = std::move(kinds); }
    void confirmClaim(const std::vector<backend::Achievement>& onServer);
    void withdrawClaim();

    // Every stage and the badge go back to 0. Rewards that wait go on waiting.
    void discardAllAchievements();
    // Sets the badge from the stored stations, for a player whose progress the server does not report.
    void countWaitingRewards();

    // The number of waiting rewards that the side menu shows.
    int badgeAmount = 0;

private:
    void takeBack(backend::achievements_enum kind);

    std::vector<backend::achievements_enum> claimed;
};
