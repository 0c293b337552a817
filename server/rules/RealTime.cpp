/*
 * Brings a player's allowance forward to a later moment, adding growth for the seconds between, up
 * to the cap.
 */
#include "rules/RealTime.h"

#include <algorithm>

namespace server {

Allowance grown(const Allowance& allowance, std::time_t now) {
    const Milliseconds elapsed = std::max<std::time_t>(0, now - allowance.at);
    return {.left = std::min(allowanceCap, allowance.left + elapsed * allowanceGrowthPerSecond), .at = now};
}

} // namespace server
