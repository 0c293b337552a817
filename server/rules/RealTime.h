#pragma once

#include <cstdint>
#include <ctime>

// The real time that a player's uploads may claim. No client can set the server's clock, so over any span of
// it the uploads of one player claim together at most twice the span and the cap: as much as two devices can
// play meanwhile, and a day that was saved before.
namespace server {

// In thousandths of a second, so that the stopped times of many finds add up without rounding.
using Milliseconds = std::int64_t;

// It grows twice as fast as the clock, so that two devices of one player can play at once, and it stops at a
// whole day of play: one device offline for a day, or two for half a day, still have all their games paid.
constexpr Milliseconds allowanceGrowthPerSecond = 2'000;
constexpr Milliseconds allowanceCap = 24 * 60 * 60 * 1'000LL;

// What is left, and when that was worked out on the server's time line (ServerClock).
struct Allowance {
    Milliseconds left = 0;
    std::time_t at = 0;
};

// As it stands at that moment of the time line, which never goes back; an earlier one adds nothing.
Allowance grown(const Allowance& allowance, std::time_t now);

} // namespace server
