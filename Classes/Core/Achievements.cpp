/*
 * Tracks each station's progress through its stages, with a stage number and an accepted flag in
 * the store. fireStations clears the flag when a counter reaches the current goal, which makes a
 * reward wait; collectReward sets it again and raises the stage. If the server does not bear out a
 * claim, confirmClaim or withdrawClaim sets the flag without raising the stage. badgeAmount
 * follows the number of waiting rewards and can be rebuilt from the store.
 */
#include "Core/Achievements.h"

#include "Core/StoredKeys.h"
#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>
#include <utility>

using namespace engine;
using backend::achievements_enum;

namespace {

constexpr int mostStages = 5;
constexpr int stonesPerStage = 100;

// Goals are indexed by stage. Stations with a single stage fill only the first, and the others
// stay 0.
struct StationFacts {
    std::array<int, mostStages> goals;
    const char* logLine;
};

// In the order of the kinds.
constexpr std::array<StationFacts, allAchievementLines.size() * stationsPerLine> stations{{
    {{90, 120, 180, 240, 300}, "BADGE: game duration: {}"},
    {{12, 15, 20, 30, 45}, "BADGE: 45 sec words with result: {}"},
    {{2, 3, 5, 10, 15}, "BADGE: Guess the same word {} times"},
    {{10, 20, 30, 40, 50}, "BADGE: Guess {} percent of dictionary"},
    {{10, 20, 30, 40, 50}, "BADGE: amount words in 1 game"},
    {{1, 2, 3, 4, 5}, "BADGE: Solve {} anagrams"},
    {{2, 25, 250, 500, 1000}, "BADGE: Win {} multiplayer games"},
    {{1, 10, 25, 50, 100}, "BADGE: Play {} multiplayer games with friends"},
    {{1, 3, 10, 50, 100}, "BADGE: Rechallenge {} times"},
    {{1}, "BADGE: Unlock all levels"},
    {{1}, "BADGE: Rate the game"},
    {{1}, "BADGE: Last explorer station"},
}};

// Kinds start at 1 because 0 is Unknown, for which at() throws.
const StationFacts& factsOf(Station station) {
    return stations.at(static_cast<std::size_t>(station.getKind()) - 1);
}

// Converting to the kind and back exposes a number outside its line: one past stationsPerLine
// comes back as the first station of the next line and is refused.
bool hasStage(Station station, int stage) {
    return Station::of(station.getKind()) == station && stage >= 0 && stage < station.getStageCount();
}

std::string stageKey(Station station) {
    return fmt::format(key::achievementStage, static_cast<int>(station.line), station.number);
}

std::string acceptKey(Station station) {
    return fmt::format(key::achievementAccept, static_cast<int>(station.line), station.number);
}

} // namespace

// The inverse of getKind. Unknown gives the index -1 and so no station.
std::optional<Station> Station::of(achievements_enum kind) {
    const int index = static_cast<int>(kind) - 1;
    if (index < 0 || index >= std::ssize(stations)) {
        return std::nullopt;
    }
    return Station{static_cast<AchievementLines>(index / stationsPerLine), index % stationsPerLine + 1};
}

achievements_enum Station::getKind() const {
    return static_cast<achievements_enum>(stationsPerLine * static_cast<int>(line) + number);
}

int Station::getStageCount() const {
    return line == AchievementLines::Explorer ? 1 : mostStages;
}

std::vector<Station> allStations() {
    std::vector<Station> all;
    for (const AchievementLines line : allAchievementLines) {
        for (int number = 1; number <= stationsPerLine; ++number) {
            all.push_back({line, number});
        }
    }
    return all;
}

int Achievements::getAchievementStage(Station station) const {
    return services().store.getInt(stageKey(station));
}

bool Achievements::isComplete(Station station) const {
    return getAchievementStage(station) >= station.getStageCount();
}

void Achievements::increaseAchievementStage(Station station) {
    if (!isComplete(station)) {
        services().store.setInt(stageKey(station), getAchievementStage(station) + 1);
    }
}

bool Achievements::isAchievementAccept(Station station) const {
    // A station never stored counts as accepted: no reward is waiting, and it is free to fire.
    return services().store.getBool(acceptKey(station), true);
}

void Achievements::setAchievementAccept(Station station, bool accepted) {
    services().store.setBool(acceptKey(station), accepted);
}

bool Achievements::isRewardWaiting(Station station) const {
    return !isAchievementAccept(station) && !isComplete(station);
}

// Call it only while a reward is waiting, since it raises the stage without checking.
void Achievements::collectReward(Station station) {
    badgeAmount = std::max(badgeAmount - 1, 0);
    setAchievementAccept(station, true);
    increaseAchievementStage(station);
}

int Achievements::getAchievementsCondition(Station station) const {
    const int stage = getAchievementStage(station);
    // The first station at stage 2 needs 180. A complete station has no next goal and gives -1.
    return hasStage(station, stage) ? factsOf(station).goals[static_cast<std::size_t>(stage)] : -1;
}

int Achievements::getAchieveStones(Station station, bool previous) const {
    // Once a reward is collected the stage has already risen, so previous looks at the one just
    // paid. At stage 5 of 5 the current stage gives -1, the previous one 100.
    const int stage = getAchievementStage(station) - (previous ? 1 : 0);
    const int stones = hasStage(station, stage) ? stonesPerStage : -1;
    logDebug("stones amount[{}] = {}", stage, stones);
    return stones;
}

// Fires a station at most once until its reward is collected or taken back. A game time of 130 at
// stage 0 passes the goal of 90; after collecting, the same value also passes 120. Each kind must
// belong to a station, or value() throws.
std::vector<achievements_enum> Achievements::fireStations(const std::vector<StationCounter>& counters) {
    std::vector<achievements_enum> fired;
    for (const auto& [kind, value] : counters) {
        const Station station = Station::of(kind).value();
        // Completeness has to be tested too, because the goal of a complete station is -1, which
        // any ordinary count would reach.
        if (isComplete(station) || !isAchievementAccept(station) ||
            value < getAchievementsCondition(station)) {
            continue;
        }
        // The format is picked at run time, hence fmt::runtime. Lines without a placeholder ignore
        // the value.
        logDebug(fmt::runtime(factsOf(station).logLine), value);
        setAchievementAccept(station, false);
        ++badgeAmount;
        fired.push_back(kind);
    }
    return fired;
}

void Achievements::confirmClaim(const std::vector<backend::Achievement>& onServer) {
    // The exchange empties the list, so a claim is settled only once. A reward stays waiting only
    // if the server lists its station and does not report the stage as accepted.
    for (const achievements_enum kind : std::exchange(claimed, {})) {
        const auto found = std::ranges::find(onServer, kind, &backend::Achievement::kind);
        if (found == onServer.end() || found->isAccepted(found->stage)) {
            takeBack(kind);
        }
    }
}

void Achievements::withdrawClaim() {
    for (const achievements_enum kind : std::exchange(claimed, {})) {
        takeBack(kind);
    }
}

void Achievements::takeBack(achievements_enum kind) {
    const Station station = Station::of(kind).value();
    // A reward collected in the meantime is already accepted and off the badge count, so it must
    // not be subtracted again. The stage stays, so the station can fire again for the same goal.
    if (!isAchievementAccept(station)) {
        logDebug("the server has not raised the station {}", achievementToString(kind));
        setAchievementAccept(station, true);
        badgeAmount = std::max(badgeAmount - 1, 0);
    }
}

void Achievements::discardAllAchievements() {
    for (const Station station : allStations()) {
        if (getAchievementStage(station) != 0) {
            services().store.setInt(stageKey(station), 0);
        }
    }
    badgeAmount = 0;
}

// Counts afresh from the stored flags, whatever badgeAmount held before.
void Achievements::countWaitingRewards() {
    badgeAmount = 0;
    for (const Station station : allStations()) {
        badgeAmount += isRewardWaiting(station) ? 1 : 0;
    }
}
