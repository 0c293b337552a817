#pragma once

#include "Wire/Balances.h"
#include "Wire/Names.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace backend {

enum class SocialNetwork { Facebook, Twitter };

// The totals with the aids of a change that the device has made and the server does not have yet, none below
// 0.
Balances withAidChange(const Balances& totals, const Balances& change);

// How far the server has a player at one station of the achievement map.
struct Achievement {
    using PerStage = std::array<int, 5>;

    achievements_enum kind = achievements_enum::Unknown;
    int stage = 0; // Stages reached.
    int stageCount = 0;
    int approvedCount = 0; // Stages collected.
    PerStage xPerStage{};  // The goals.
    PerStage stonesPerStage{};

    bool isAccepted(int stages) const { return approvedCount >= stages; }
};

// The signed-in player, or a friend. A friend has only the id, the name, the stones and the social ids.
struct User {
    int userId = 0;
    std::string nick;
    std::string name;
    std::string email;
    Balances balances;
    std::uint64_t facebookId = 0; // 0 for none.
    std::uint64_t twitterId = 0;  // 0 for none.
    bool isNew = false;
    std::vector<Achievement> achievements;
    std::string token; // Never logged.

    // For the log. The game-service ids are left empty, because one of them is enough to sign a player in.
    std::string toStringJSON() const;
};

} // namespace backend
