#pragma once

#include "Core/Host.h"

#include <jni.h>

namespace jni {

// The game's calls out to the Java host activity. Each looks its method up by name and signature, on the
// thread that made this object. A method that is missing or throws is logged and has no effect, and its
// answer is false or the empty text.
class JavaHost : public Host {
public:
    explicit JavaHost(JNIEnv& env) : env(env) {}

    bool isConnected() override;
    std::string getApplicationVersion() override;

    void sendLog(const std::string& line) override { passText("sendLog", line); }
    void logEvent(const std::string& name) override { passText("logEvent", name); }
    void logStartAction(const std::string& name) override { passText("logStartAction", name); }
    void logEndAction(const std::string& name) override { passText("logEndAction", name); }

    void loginGooglePlay() override { callJavaMethod("loginGooglePlay"); }

    void loginFacebook() override { callJavaMethod("loginFacebook"); }
    void logoutFacebook() override { callJavaMethod("logoutFacebook"); }
    void getFacebookFriends() override { callJavaMethod("getFacebookFriends"); }
    void shareFacebook(const std::string& message) override { passText("shareFacebook", message); }

    void loginTwitter() override { callJavaMethod("loginTwitter"); }
    void logoutTwitter() override { callJavaMethod("logoutTwitter"); }
    void getTwitterFriends() override { callJavaMethod("getTwitterFriends"); }
    void shareTwitter(const std::string& message) override { passText("shareTwitter", message); }

    void rateApplication() override { callJavaMethod("rateApplication"); }
    void hideAdMob() override { callJavaMethod("hideAdMob"); }

    std::string readProtected(const std::string& name) override;
    void writeProtected(const std::string& name, const std::string& value) override;

private:
    // Calls an instance method without arguments, on a bare instance whose constructor has not run.
    void callJavaMethod(const char* name);
    // Calls a static method that takes one string.
    void passText(const char* name, const std::string& text);

    JNIEnv& env;
};

} // namespace jni
