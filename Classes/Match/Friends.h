#pragma once

// Which of the player's social friends also play.

#include "Core/Singleton.h"

// A friend who plays. The name and the picture are the social network's.
struct UserInfo {
    int userId = 0;
    std::string name;
    backend::SocialNetwork network = backend::SocialNetwork::Facebook;
    int stones = 0;
    std::string avatarUrl;
};

// 0, which is nobody's id, for a text that is not a decimal number.
std::int64_t parseSocialId(std::string_view digits);

// In the order of the users. One who is a friend on both networks comes twice.
std::vector<UserInfo> matchFriends(const std::vector<backend::User>& users,
                                   const std::vector<SocialFriend>& onFacebook,
                                   const std::vector<SocialFriend>& onTwitter);

// Changes ASCII letters only.
std::string upperCased(std::string name);

// Asks the host to log in to the network, and calls back once it has delivered a friend, unless the node has
// gone by then.
void logInForFriends(engine::Node& waiter, backend::SocialNetwork network,
                     std::function<void()> onFriendsLoaded);
