#pragma once

namespace server {

// A player's stones and aids, or a change to them.
struct Balances {
    int stones = 0;
    int skips = 0;
    int hints = 0;
    int solves = 0;

    bool operator==(const Balances&) const = default;
};

constexpr Balances startingBalances{.stones = 1000, .skips = 5, .hints = 5, .solves = 2};
// The game holds each balance in 32 bits and adds to it.
constexpr int maxBalance = 1'000'000'000;

// The changes that the game asks for outside a game, besides none at all.
constexpr Balances lostWordGift{.stones = 1};
bool isDailyAid(const Balances& change);
bool isPack(const Balances& change);

} // namespace server
