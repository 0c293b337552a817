#pragma once

namespace backend {

// Stones and aids: what a player owns, or a change to that. The game and the server hold them alike.
struct Balances {
    int stones = 0;
    int skips = 0;
    int hints = 0;
    int solves = 0;

    bool operator==(const Balances&) const = default;
};

constexpr Balances operator+(const Balances& one, const Balances& other) {
    return {.stones = one.stones + other.stones,
            .skips = one.skips + other.skips,
            .hints = one.hints + other.hints,
            .solves = one.solves + other.solves};
}

} // namespace backend
