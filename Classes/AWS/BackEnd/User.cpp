/*
 * Applies pending aid changes to a player's balances and describes a user as JSON.
 */
#include "AWS/BackEnd/User.h"

#include "Wire/JsonText.h"

#include <fmt/core.h>

#include <algorithm>

namespace backend {

// The stones of the change are ignored. With 2 hints and a change of -3, the result is 0 hints.
Balances withAidChange(const Balances& totals, const Balances& change) {
    return {.stones = totals.stones,
            .skips = std::max(totals.skips + change.skips, 0),
            .hints = std::max(totals.hints + change.hints, 0),
            .solves = std::max(totals.solves + change.solves, 0)};
}

std::string User::toStringJSON() const {
    return fmt::format(R"({{"id":"{}", "nickname":{}, "email":{}, "game_center_id":"", "google_play_id":"", )"
                       R"("twitter_id":"{}", "facebook_id":"{}"}})",
                       userId, quote(nick), quote(email), twitterId, facebookId);
}

} // namespace backend
