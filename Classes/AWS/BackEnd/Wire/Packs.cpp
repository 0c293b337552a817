/*
 * Recognizes a change of balances as an offer only when it equals that offer's whole change, price
 * included, so partial or combined purchases don't match.
 */
#include "Wire/Packs.h"

#include <algorithm>

namespace backend {
namespace {

bool grantsOneOf(const auto& offers, const Balances& change) {
    return std::ranges::any_of(offers, [&change](const Pack& offer) { return offer.getChange() == change; });
}

} // namespace

bool isPack(const Balances& change) {
    return grantsOneOf(packs, change);
}

bool isDailyAid(const Balances& change) {
    return grantsOneOf(dailyAids, change);
}

} // namespace backend
