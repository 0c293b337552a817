#pragma once

#include <string>

// Everything that the game asks of the platform it runs on. A host installs itself by making the
// GameApplication, and answers through the functions of EntryPoints.h: always on the engine's thread, and
// never from inside the call that it answers.
class Host {
public:
    virtual ~Host() = default;

    // Whether the device has a network.
    virtual bool isConnected() = 0;
    virtual std::string getApplicationVersion() = 0;

    // The remote diagnostic log, and analytics.
    virtual void sendLog(const std::string& line) = 0;
    virtual void logEvent(const std::string& name) = 0;
    virtual void logStartAction(const std::string& name) = 0;
    virtual void logEndAction(const std::string& name) = 0;

    // Answered by cppContinueLogin().
    virtual void loginGooglePlay() = 0;

    // A login is answered by cppSetFBToken(), cppGetDetailsFacebook() and a cppAddFacebookFriend() for each
    // friend, or by nothing when the player gives up.
    virtual void loginFacebook() = 0;
    virtual void logoutFacebook() = 0;
    virtual void getFacebookFriends() = 0;
    virtual void shareFacebook(const std::string& message) = 0;

    // Likewise, by cppGetDetailsTwitter() and cppAddTwitterFriend().
    virtual void loginTwitter() = 0;
    virtual void logoutTwitter() = 0;
    virtual void getTwitterFriends() = 0;
    virtual void shareTwitter(const std::string& message) = 0;

    virtual void rateApplication() = 0;
    virtual void hideAdMob() = 0;

    // The protected storage, for tokens. A name that was never stored reads as the empty text.
    virtual std::string readProtected(const std::string& name) = 0;
    virtual void writeProtected(const std::string& name, const std::string& value) = 0;
};
