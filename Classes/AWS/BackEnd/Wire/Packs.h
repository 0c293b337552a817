#pragma once

#include "Wire/Balances.h"

#include <array>

namespace backend {

// What the bonus screen offers: packs of aids for stones, and once a day a single aid for nothing. The screen
// offers them and the server grants them by these tables, so that the server refuses nothing that the screen
// offers.
struct Pack {
    int price = 0;
    int skips = 0;
    int hints = 0;
    int solves = 0;

    Balances getChange() const { return {-price, skips, hints, solves}; }
};

inline constexpr std::array packs{
    Pack{.price = 1000, .skips = 10},
    Pack{.price = 1000, .hints = 10},
    Pack{.price = 2000, .solves = 10},
    Pack{.price = 1500, .skips = 10, .hints = 5, .solves = 1},
    Pack{.price = 2800, .skips = 20, .hints = 10, .solves = 2},
    Pack{.price = 5500, .skips = 40, .hints = 20, .solves = 4},
};

// The day's aid is one of these, drawn at random.
inline constexpr std::array dailyAids{Pack{.skips = 1}, Pack{.hints = 1}, Pack{.solves = 1}};

// The result screen asks for it when the player reads the definition of the word lost at the end of a game.
inline constexpr Balances lostWordGift{.stones = 1};

// Besides these three and no change at all, the game asks for no change outside a game.
bool isPack(const Balances& change);
bool isDailyAid(const Balances& change);

} // namespace backend
