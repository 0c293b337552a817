/*
 * Draws integers and fractions from a 64-bit state that next() moves on, so the order of calls
 * decides the numbers.
 */
#include "services/Random.h"

namespace engine {

int Random::between(int lowest, int highest) {
    if (highest <= lowest) {
        return lowest;
    }
    // Counted in 64 bits, as the full int range has 2^32 choices. From -1 to 1 there are 3, and a
    // remainder of 0 to 2 is added to -1.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{highest} - lowest) + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(next() % choices));
}

float Random::between(float lowest, float highest) {
    constexpr std::uint64_t steps = 0xffffff;
    return lowest + (highest - lowest) * static_cast<float>(next() & steps) / steps;
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

} // namespace engine
