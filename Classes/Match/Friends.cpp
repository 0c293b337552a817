/*
 * Joins the users that the backend knows with the friend lists in Singleton, by numeric id, and
 * waits for a login to fill those lists. matchFriends takes the id and stones from the backend's
 * user, and the name and picture from the social entry.
 */
#include "Match/Friends.h"

#include "Widgets/SocialButton.h"
#include "Wire/Integers.h"
#include "services/Log.h"

using backend::SocialNetwork;

namespace {

// Every login delivers the friends again, so only the first entry with the id counts.
const SocialFriend* findById(const std::vector<SocialFriend>& people, std::uint64_t id, const char* idName) {
    // Brings the backend's unsigned id to the signed type that parseSocialId returns, so that like
    // is compared with like.
    const auto wanted = static_cast<std::int64_t>(id);
    const SocialFriend* found = nullptr;
    for (std::size_t index = 0; index < people.size(); ++index) {
        const std::int64_t local = parseSocialId(people[index].id);
        engine::logDebug("local {0}({1}) = {2}, AWS {0}({1}) = {3}", idName, index, local, wanted);
        // An id text that does not parse becomes 0. Without the test for 0 it would match a user
        // whose own id is 0.
        if (!found && local != 0 && local == wanted) {
            found = &people[index];
        }
    }
    return found;
}

} // namespace

std::int64_t parseSocialId(std::string_view digits) {
    return backend::parseInteger<std::int64_t>(digits).value_or(0);
}

std::vector<UserInfo> matchFriends(const std::vector<backend::User>& users,
                                   const std::vector<SocialFriend>& onFacebook,
                                   const std::vector<SocialFriend>& onTwitter) {
    std::vector<UserInfo> friends;
    for (const backend::User& user : users) {
        const auto append = [&](SocialNetwork network, const SocialFriend* person) {
            if (person) {
                friends.push_back(
                    {user.userId, person->name, network, user.balances.stones, person->avatarURL});
            }
        };
        // A user found in both lists is appended twice, the Facebook entry first; one found in
        // neither adds nothing.
        append(SocialNetwork::Facebook, findById(onFacebook, user.facebookId, "fbId"));
        append(SocialNetwork::Twitter, findById(onTwitter, user.twitterId, "twitterId"));
    }
    return friends;
}

std::string upperCased(std::string name) {
    for (char& byte : name) {
        // Bytes outside a to z pass unchanged, so multi-byte UTF-8 letters stay whole.
        if (byte >= 'a' && byte <= 'z') {
            byte = static_cast<char>(byte - 'a' + 'A');
        }
    }
    return name;
}

void logInForFriends(engine::Node& waiter, SocialNetwork network, std::function<void()> onFriendsLoaded) {
    constexpr auto loginSchedule = "login";
    // Cleared before the login is asked for. A flag left over from an earlier login would
    // otherwise make the first check below call back at once, with the old friends.
    Singleton::getInstance().friendsLoaded = false;
    logInTo(network);
    waiter.schedule(loginSchedule, [&waiter, onFriendsLoaded = std::move(onFriendsLoaded)](float) {
        if (Singleton::getInstance().friendsLoaded) {
            waiter.unschedule(loginSchedule);
            onFriendsLoaded();
        }
    });
}
