#include "Match/Friends.h"

#include "Widgets/SocialButton.h"

#include <algorithm>
#include <charconv>

using backend::SocialNetwork;

std::int64_t parseSocialId(std::string_view digits) {
    std::int64_t id = 0;
    const char* end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, id).ptr == end ? id : 0;
}

std::vector<UserInfo> matchFriends(const std::vector<backend::User>& users,
                                   const std::vector<SocialFriend>& onFacebook,
                                   const std::vector<SocialFriend>& onTwitter) {
    std::vector<UserInfo> friends;
    for (const backend::User& user : users) {
        // Every login delivers the friends again, so only the first entry of each counts.
        const auto match = [&](SocialNetwork network, std::uint64_t id,
                               const std::vector<SocialFriend>& people) {
            const auto found =
                std::ranges::find(people, static_cast<std::int64_t>(id),
                                  [](const SocialFriend& person) { return parseSocialId(person.id); });
            if (id != 0 && found != people.end()) {
                friends.push_back(
                    {user.userId, found->name, network, user.balances.stones, found->avatarURL});
            }
        };
        match(SocialNetwork::Facebook, user.facebookId, onFacebook);
        match(SocialNetwork::Twitter, user.twitterId, onTwitter);
    }
    return friends;
}

std::string upperCased(std::string name) {
    for (char& byte : name) {
        if (byte >= 'a' && byte <= 'z') {
            byte = static_cast<char>(byte - 'a' + 'A');
        }
    }
    return name;
}

void logInForFriends(engine::Node& waiter, SocialNetwork network, std::function<void()> onFriendsLoaded) {
    constexpr auto scheduleName = "login";
    Singleton::getInstance().friendsLoaded = false;
    logInTo(network);
    waiter.schedule(scheduleName, [&waiter, onFriendsLoaded = std::move(onFriendsLoaded)](float) {
        if (Singleton::getInstance().friendsLoaded) {
            waiter.unschedule(scheduleName);
            onFriendsLoaded();
        }
    });
}
