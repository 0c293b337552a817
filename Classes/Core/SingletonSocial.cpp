/*
 * Ties the player's Facebook and Twitter accounts to the game: the host logs in, shares and
 * fetches friends, the store keeps the profile, and the server is asked to link it. The calls that
 * start a login or fetch friends return nothing; what they bring comes in through the
 * load...ToAWS() and add...Friend() methods, which raise the flags that others wait for. When the
 * server refuses a link, forgetRefusedAccount() undoes the login.
 */
#include "Core/Singleton.h"

#include "Core/Host.h"
#include "Core/StoredKeys.h"
#include "Wire/Integers.h"
#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>

using namespace engine;
using backend::BackEnd;
using backend::SocialNetwork;
using backend::SocialProfile;

namespace {

// Overwrites all four values together, so nothing of an earlier account is mixed into the new one.
// An empty profile therefore erases the account, which is how logging out uses it.
void storeFacebookProfile(const SocialProfile& profile) {
    KeyValueStore& store = services().store;
    store.setString(key::facebookId, profile.id);
    store.setString(key::facebookName, profile.name);
    store.setString(key::facebookEmail, profile.email);
    store.setString(key::facebookAvatar, profile.avatar);
}

void storeTwitterProfile(const SocialProfile& profile) {
    KeyValueStore& store = services().store;
    store.setString(key::twitterId, profile.id);
    store.setString(key::twitterName, profile.name);
    store.setString(key::twitterAvatar, profile.avatar);
}

} // namespace

void Singleton::loginFacebook() {
    logDebug("drubo7: call Java_loginFacebook()");
    host->loginFacebook();
}

void Singleton::logoutFacebook() {
    logDebug("drubo7: call Java_logoutFacebook()");
    // Session, token, profile and friends go together, so that the next player finds none of them.
    // forgetAccount() calls this without asking whether an account is stored.
    host->logoutFacebook();
    setFBToken("");
    storeFacebookProfile({});
    facebookFriends.clear();
}

void Singleton::loadFacebookFriends() {
    logDebug("drubo7: call Java_getFacebookFriends()");
    host->getFacebookFriends();
}

void Singleton::shareFacebook(const std::string& message) {
    logDebug("drubo7: call Java_shareFacebook()");
    host->shareFacebook(message);
}

std::string Singleton::getFBUserId() const {
    return services().store.getString(key::facebookId);
}

std::string Singleton::getFBUserName() const {
    return services().store.getString(key::facebookName);
}

std::string Singleton::getFBToken() const {
    return host->readProtected(key::facebookToken);
}

void Singleton::setFBToken(const std::string& token) {
    host->writeProtected(key::facebookToken, token);
}

void Singleton::loadFBDataToAWS(const SocialProfile& profile) {
    // Stored before the link is requested, because a refusal is matched against the stored id.
    storeFacebookProfile(profile);
    // The profile is captured by value: the task may run in a later frame, when the caller's
    // object can be gone.
    whenServerIsFree([profile] { BackEnd::getInstance().linkByFb(profile); });
    // Tells that the profile has arrived, not that the server has accepted it; the link may still
    // be waiting.
    dataLoaded = true;
}

void Singleton::addFacebookFriend(const SocialFriend& person) {
    facebookFriends.push_back(person);
    friendsLoaded = true;
}

void Singleton::loginTwitter() {
    logDebug("drubo7: call Java_loginTwitter()");
    host->loginTwitter();
}

void Singleton::logoutTwitter() {
    logDebug("drubo7: call Java_logoutTwitter()");
    host->logoutTwitter();
    // There is no token to clear here, as only the Facebook one is stored.
    storeTwitterProfile({});
    twitterFriends.clear();
}

void Singleton::loadTwitterFriends() {
    logDebug("drubo7: call Java_getTwitterFriends()");
    host->getTwitterFriends();
}

void Singleton::shareTwitter(const std::string& message) {
    logDebug("drubo7: call Java_shareTwitter()");
    host->shareTwitter(message);
}

std::string Singleton::getTwitterID() const {
    return services().store.getString(key::twitterId);
}

std::string Singleton::getTwitterName() const {
    return services().store.getString(key::twitterName);
}

void Singleton::loadTwitterDataToAWS(const SocialProfile& profile) {
    storeTwitterProfile(profile);
    whenServerIsFree([profile] { BackEnd::getInstance().linkByTw(profile); });
    dataLoaded = true;
}

void Singleton::forgetRefusedAccount(SocialNetwork network, std::uint64_t id) {
    const bool isFacebook = network == SocialNetwork::Facebook;
    // The refusal can arrive after the player has changed accounts. If 100 is refused while 200 is
    // stored, the login of 200 stays; only if 100 is still stored is it logged out.
    if (backend::parseInteger<std::uint64_t>(isFacebook ? getFBUserId() : getTwitterID()) != id) {
        return;
    }
    logDebug("drubo7: the {} account {} belongs to another player", isFacebook ? "Facebook" : "Twitter", id);
    if (isFacebook) {
        logoutFacebook();
    } else {
        logoutTwitter();
    }
}

void Singleton::addTwitterFriend(const SocialFriend& person) {
    // Compares id, name and avatarURL together, so a person delivered again unchanged stays a
    // single entry.
    if (std::ranges::find(twitterFriends, person) == twitterFriends.end()) {
        twitterFriends.push_back(person);
    }
    // Set for a known person too, or whoever cleared the flag would go on waiting when a reload
    // brings nobody new.
    friendsLoaded = true;
}
