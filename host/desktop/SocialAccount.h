#pragma once

#include "AWS/BackEnd/BackEnd.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace desktop {

// What a social network would tell about the player. On the desktop the player writes it into a file.
struct SocialAccount {
    backend::SocialProfile profile;
    std::vector<backend::SocialProfile> friends;
};

// The account under that member of the file, or a sentence for the player on why there is none, in the
// player's language.
std::variant<SocialAccount, std::string> readSocialAccount(const std::filesystem::path& file,
                                                           const std::string& network);

} // namespace desktop
