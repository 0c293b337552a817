/*
 * Tells whether an uploaded change of balances is exactly one of the offers in a fixed list.
 */
#include "rules/Balances.h"

#include "Wire/Packs.h"

#include <algorithm>

namespace server {
namespace {

bool grantsOneOf(const auto& offers, const Balances& change) {
    return std::ranges::any_of(offers, [&change](const backend::Pack& offer) {
        // All four balances must agree: an offer of 2 hints for 100 matches only -100 stones and
        // +2 hints.
        return change == Balances{-offer.price, offer.skips, offer.hints, offer.solves};
    });
}

} // namespace

bool isDailyAid(const Balances& change) {
    return grantsOneOf(backend::dailyAids, change);
}

bool isPack(const Balances& change) {
    return grantsOneOf(backend::packs, change);
}

} // namespace server
