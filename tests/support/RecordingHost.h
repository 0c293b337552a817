#pragma once

#include "Core/Host.h"
#include "Core/Singleton.h"

#include <map>

namespace support {

// A host that notes every call and answers it in the next frame, as its public members say at the time of the
// call.
class RecordingHost : public Host {
public:
    struct SocialAccount {
        backend::SocialProfile profile;
        std::vector<SocialFriend> friends;
    };

    bool hasNetwork = true;
    std::string version = "1.2.3";
    std::string deviceId;
    bool openedFromPush = false;
    // Signs in with the id "id-" + the name. Without a name the sign-in fails with the error message.
    std::string player;
    std::string signInError;
    // Without an account the player gives the login up, so that no answer comes.
    std::optional<SocialAccount> facebook;
    std::optional<SocialAccount> twitter;
    std::string facebookToken = "facebook-secret";
    std::map<std::string, std::string> protectedStorage;

    // Such as "loginFacebook" and "logEvent: Enter the HomeScreen". Questions and storage are left out.
    std::vector<std::string> calls;
    // What followed the name in each call of this method.
    std::vector<std::string> argumentsOf(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(argumentsOf(method).size()); }

    bool isConnected() override { return hasNetwork; }
    std::string getApplicationVersion() override { return version; }
    void sendLog(const std::string& line) override { calls.push_back("sendLog: " + line); }
    void logEvent(const std::string& name) override { calls.push_back("logEvent: " + name); }
    void logStartAction(const std::string& name) override { calls.push_back("logStartAction: " + name); }
    void logEndAction(const std::string& name) override { calls.push_back("logEndAction: " + name); }
    void loginGooglePlay() override;
    void loginFacebook() override;
    void logoutFacebook() override { calls.push_back("logoutFacebook"); }
    void getFacebookFriends() override;
    void shareFacebook(const std::string& message) override { calls.push_back("shareFacebook: " + message); }
    void loginTwitter() override;
    void logoutTwitter() override { calls.push_back("logoutTwitter"); }
    void getTwitterFriends() override;
    void shareTwitter(const std::string& message) override { calls.push_back("shareTwitter: " + message); }
    void rateApplication() override { calls.push_back("rateApplication"); }
    void hideAdMob() override { calls.push_back("hideAdMob"); }
    std::string readProtected(const std::string& name) override { return protectedStorage[name]; }
    void writeProtected(const std::string& name, const std::string& value) override {
        protectedStorage[name] = value;
    }
};

} // namespace support
