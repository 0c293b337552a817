#include "rules/Balances.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr std::array dailyAids{Balances{.skips = 1}, Balances{.hints = 1}, Balances{.solves = 1}};

constexpr std::array packs{
    Balances{.stones = -1000, .skips = 10},
    Balances{.stones = -1000, .hints = 10},
    Balances{.stones = -2000, .solves = 10},
    Balances{.stones = -1500, .skips = 10, .hints = 5, .solves = 1},
    Balances{.stones = -2800, .skips = 20, .hints = 10, .solves = 2},
    Balances{.stones = -5500, .skips = 40, .hints = 20, .solves = 4},
};

} // namespace

bool isDailyAid(const Balances& change) {
    return std::find(dailyAids.begin(), dailyAids.end(), change) != dailyAids.end();
}

bool isPack(const Balances& change) {
    return std::find(packs.begin(), packs.end(), change) != packs.end();
}

} // namespace server
