/*
 * Plays the platform's part in signing in: it notes the calls and answers from the accounts that
 * the test has set. Answers are posted to the engine instead of being given inside the call, as a
 * real service would reply later. Each task carries copies, so changing an account afterwards does
 * not alter an answer under way.
 */
#include "support/RecordingHost.h"

#include "Core/EntryPoints.h"
#include "Engine.h"

namespace support {
namespace {

void answer(std::function<void()> task) {
    engine::Engine::current().post(std::move(task));
}

// Without an account nothing is posted, so the game hears no reply at all. The function passed in
// decides which network the friends are added to.
void deliverFriends(const std::optional<RecordingHost::SocialAccount>& account,
                    decltype(&cppAddFacebookFriend) addFriend) {
    if (!account) {
        return;
    }
    answer([friends = account->friends, addFriend] {
        for (const SocialFriend& person : friends) {
            addFriend(person.id, person.name, person.avatarURL);
        }
    });
}

} // namespace

std::vector<std::string> RecordingHost::argumentsOf(const std::string& method) const {
    const std::string start = method + ": ";
    std::vector<std::string> arguments;
    for (const std::string& call : calls) {
        if (call == method || call.starts_with(start)) {
            // For the method "open" the start is six characters long. "open: x" gives "x"; a bare
            // "open" is cut at 4 and gives "", where substr(6) would throw. "openStore" matches
            // neither test.
            arguments.push_back(call.substr(std::min(call.size(), start.size())));
        }
    }
    return arguments;
}

void RecordingHost::loginGooglePlay() {
    calls.push_back("loginGooglePlay");
    // An empty name makes the sign-in fail with signInError. "Alice" succeeds with the id
    // "id-Alice".
    if (player.empty()) {
        answer([error = signInError] { cppContinueLogin(false, "", "", error); });
    } else {
        answer([name = player] { cppContinueLogin(true, name, "id-" + name, ""); });
    }
}

void RecordingHost::loginFacebook() {
    calls.push_back("loginFacebook");
    if (facebook) {
        answer([profile = facebook->profile, token = facebookToken] {
            // The token goes first, so it is in place when the details arrive.
            cppSetFBToken(token);
            cppGetDetailsFacebook(profile.id, profile.name, profile.email, profile.avatar);
        });
    }
    // Posted as a second task, after the one with the profile.
    deliverFriends(facebook, cppAddFacebookFriend);
}

void RecordingHost::getFacebookFriends() {
    calls.push_back("getFacebookFriends");
    deliverFriends(facebook, cppAddFacebookFriend);
}

void RecordingHost::loginTwitter() {
    calls.push_back("loginTwitter");
    if (twitter) {
        answer(
            [profile = twitter->profile] { cppGetDetailsTwitter(profile.id, profile.name, profile.avatar); });
    }
    deliverFriends(twitter, cppAddTwitterFriend);
}

// Sends the friends alone, without repeating the profile.
void RecordingHost::getTwitterFriends() {
    calls.push_back("getTwitterFriends");
    deliverFriends(twitter, cppAddTwitterFriend);
}

} // namespace support
