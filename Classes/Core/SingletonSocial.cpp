#include "Core/Singleton.h"

#include "Core/Host.h"
#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>

using namespace engine;
using backend::BackEnd;
using backend::SocialProfile;

namespace {

constexpr auto facebookTokenKey = "FacebookToken";
constexpr auto facebookIdKey = "FacebookUserId";
constexpr auto facebookNameKey = "FacebookUserName";
constexpr auto twitterIdKey = "TwitterId";
constexpr auto twitterNameKey = "TwitterName";

void storeFacebookProfile(const SocialProfile& profile) {
    KeyValueStore& store = services().store;
    store.setString(facebookIdKey, profile.id);
    store.setString(facebookNameKey, profile.name);
    store.setString("FacebookUserEmail", profile.email);
    store.setString("FacebookAvatarURL", profile.avatar);
}

void storeTwitterProfile(const SocialProfile& profile) {
    KeyValueStore& store = services().store;
    store.setString(twitterIdKey, profile.id);
    store.setString(twitterNameKey, profile.name);
    store.setString("TwitterAvatarURL", profile.avatar);
}

} // namespace

void Singleton::loginFacebook() {
    logDebug("drubo7: call Java_loginFacebook()");
    host->loginFacebook();
}

void Singleton::logoutFacebook() {
    logDebug("drubo7: call Java_logoutFacebook()");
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
    return services().store.getString(facebookIdKey);
}

std::string Singleton::getFBUserName() const {
    return services().store.getString(facebookNameKey);
}

std::string Singleton::getFBToken() const {
    return host->readProtected(facebookTokenKey);
}

void Singleton::setFBToken(const std::string& token) {
    host->writeProtected(facebookTokenKey, token);
}

void Singleton::loadFBDataToAWS(const SocialProfile& profile) {
    storeFacebookProfile(profile);
    whenServerIsFree([profile] { BackEnd::getInstance().linkByFb(profile); });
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
    return services().store.getString(twitterIdKey);
}

std::string Singleton::getTwitterName() const {
    return services().store.getString(twitterNameKey);
}

void Singleton::loadTwitterDataToAWS(const SocialProfile& profile) {
    storeTwitterProfile(profile);
    whenServerIsFree([profile] { BackEnd::getInstance().linkByTw(profile); });
    dataLoaded = true;
}

void Singleton::addTwitterFriend(const SocialFriend& person) {
    if (std::ranges::find(twitterFriends, person) == twitterFriends.end()) {
        twitterFriends.push_back(person);
    }
    friendsLoaded = true;
}
