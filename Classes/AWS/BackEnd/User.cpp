#include "AWS/BackEnd/User.h"

#include "Wire/JsonText.h"

#include <fmt/core.h>

namespace backend {

std::string User::toStringJSON() const {
    return fmt::format(R"({{"id":"{}", "nickname":{}, "email":{}, "game_center_id":"", "google_play_id":"", )"
                       R"("twitter_id":"{}", "facebook_id":"{}"}})",
                       userId, quote(nick), quote(email), twitterId, facebookId);
}

} // namespace backend
