/*
 * Limits new accounts and sign-ins per address with two buckets that refill over time. The list is
 * ordered by last use and the map points into it; take locks the mutex for both, so bucketsOf
 * needs that lock held.
 */
#include "limits/AddressBuckets.h"

#include <algorithm>

namespace server {
namespace {

constexpr double secondsPerHour = 60 * 60;

// Keeps fractions: at 6 an hour, 600 seconds add 1, and 60 add 0.1.
void fill(double& level, const Quota& quota, std::time_t seconds) {
    level = std::min<double>(quota.atOnce, level + quota.perHour * seconds / secondsPerHour);
}

} // namespace

bool AddressBuckets::take(Kind kind, const std::string& address, std::time_t now) {
    if (limits.isLifted) {
        return true;
    }
    const std::lock_guard lock(mutex);
    Buckets& buckets = bucketsOf(address, now);
    double& level = kind == Kind::NewAccount ? buckets.newAccounts : buckets.signIns;
    // A level of 0.9 is refused and stays as it is.
    if (level < 1) {
        return false;
    }
    level -= 1;
    return true;
}

AddressBuckets::Buckets& AddressBuckets::bucketsOf(const std::string& address, std::time_t now) {
    if (const auto found = byAddress.find(address); found != byAddress.end()) {
        // Moves the node to the front without copying it, so the iterator in the map stays valid.
        recent.splice(recent.begin(), recent, found->second);
        Buckets& buckets = recent.front();
        // A clock that was put back fills nothing until it tells a later time than it did.
        const std::time_t passed = std::max<std::time_t>(0, now - buckets.filledAt);
        fill(buckets.newAccounts, limits.newAccounts, passed);
        fill(buckets.signIns, limits.signIns, passed);
        // With filledAt 1000 and now 900 it stays 1000; going back would count those 100 seconds
        // twice.
        buckets.filledAt = std::max(now, buckets.filledAt);
        return buckets;
    }
    if (recent.size() >= mostAddresses) {
        // Before pop_back, which destroys the address read here.
        byAddress.erase(recent.back().address);
        recent.pop_back();
    }
    recent.push_front({.address = address,
                       .newAccounts = static_cast<double>(limits.newAccounts.atOnce),
                       .signIns = static_cast<double>(limits.signIns.atOnce),
                       .filledAt = now});
    byAddress.emplace(address, recent.begin());
    return recent.front();
}

} // namespace server
