#pragma once

#include "Server.h"

#include <ctime>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// What each client address has been given lately, so that one address can neither make accounts nor sign in
// without end. An address has a bucket for each kind of thing, which holds a burst and fills at its hourly
// rate: a grant takes one from it, and a request that finds it empty is refused and takes nothing. The table
// keeps the addresses that asked last, up to a bound, so a stranger with many addresses cannot make it grow:
// he pushes out those that have asked least lately, whose buckets have had the longest to fill again.
class AddressBuckets {
public:
    enum class Kind { NewAccount, SignIn };

    static constexpr std::size_t mostAddresses = 100'000;

    explicit AddressBuckets(const AddressLimits& limits) : limits(limits) {}

    // Whether the address may have one more, which it then has.
    bool take(Kind kind, const std::string& address, std::time_t now);

private:
    struct Buckets {
        std::string address;
        double newAccounts = 0;
        double signIns = 0;
        std::time_t filledAt = 0;
    };

    Buckets& bucketsOf(const std::string& address, std::time_t now);

    const AddressLimits limits;
    std::mutex mutex;
    // The most recent first.
    std::list<Buckets> recent;
    std::unordered_map<std::string, std::list<Buckets>::iterator> byAddress;
};

} // namespace server
