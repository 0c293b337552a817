/*
 * Scrambles a name within the range of its own bytes and steps each byte round that range to its
 * target.
 */
#include "Match/RollingName.h"

#include "services/Random.h"

#include <algorithm>

namespace {

int valueOf(char byte) {
    // Plain char is unsigned on some platforms; the cast gives the same range on each.
    return static_cast<signed char>(byte);
}

} // namespace

RollingName::RollingName(std::string name, engine::Random& random)
    : target(std::move(name)), rolling(target) {
    for (const char byte : target) {
        lowest = std::min(lowest, valueOf(byte));
        highest = std::max(highest, valueOf(byte));
    }
    for (char& byte : rolling) {
        byte = static_cast<char>(random.between(lowest, highest));
    }
}

void RollingName::step() {
    for (std::size_t index = 0; index < target.size(); ++index) {
        if (char& byte = rolling[index]; byte != target[index]) {
            // In a range of 97 to 99, a 99 that is not yet right goes back to 97.
            byte = static_cast<char>(valueOf(byte) == highest ? lowest : valueOf(byte) + 1);
        }
    }
}
