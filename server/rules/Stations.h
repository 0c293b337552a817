#pragma once

#include "Wire/Names.h"

#include <array>

namespace server {

// A station of the achievement map. The game says when a goal is reached; the server keeps the count, and
// believes the game only where no record of its own can show the goal.
struct Station {
    backend::achievements_enum kind;
    int stageCount = 0;
    std::array<int, 5> goals;
};

constexpr int stonesPerStage = 100;

inline constexpr std::array stations{
    Station{backend::achievements_enum::GameTimeX, 5, {90, 120, 180, 240, 300}},
    Station{backend::achievements_enum::GuessXIn45, 5, {12, 15, 20, 30, 45}},
    Station{backend::achievements_enum::GuessWordX, 5, {2, 3, 5, 10, 15}},
    Station{backend::achievements_enum::GuessDict, 5, {10, 20, 30, 40, 50}},
    Station{backend::achievements_enum::GuessXWordInGame, 5, {10, 20, 30, 40, 50}},
    Station{backend::achievements_enum::GuessXAnagrams, 5, {1, 2, 3, 4, 5}},
    Station{backend::achievements_enum::WinXMp, 5, {2, 25, 250, 500, 1000}},
    Station{backend::achievements_enum::ChallengeFriendX, 5, {1, 10, 25, 50, 100}},
    Station{backend::achievements_enum::Rechallenge, 5, {1, 3, 10, 50, 100}},
    Station{backend::achievements_enum::UnlockAllLevels, 1, {1}},
    Station{backend::achievements_enum::Rate, 1, {1}},
};

inline const Station* stationOf(backend::achievements_enum kind) {
    for (const Station& station : stations) {
        if (station.kind == kind) {
            return &station;
        }
    }
    return nullptr;
}

} // namespace server
