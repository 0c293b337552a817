// The native half of CallsOut.java.

#include "jni/JavaHost.h"
#include "jni/JavaStrings.h"
#include "jni/NativeMethod.h"

#include <fmt/core.h>

// Puts a JavaHost through its calls one after another, then hands Java a single string made from
// the three that give an answer.
NATIVE_METHOD(jstring, org_drubo7_CallsOut, makeEveryCall)(JNIEnv* env, jclass) {
    jni::JavaHost host(*env);
    host.sendLog("a");
    host.logEvent("b");
    host.logStartAction("c");
    host.logEndAction("d");
    host.shareFacebook("e");
    host.shareTwitter("");
    host.loginGooglePlay();
    host.loginFacebook();
    host.logoutFacebook();
    host.getFacebookFriends();
    host.loginTwitter();
    host.logoutTwitter();
    host.getTwitterFriends();
    host.rateApplication();
    host.hideAdMob();
    host.writeProtected("name", "value");
    // C++ leaves the order of these three calls open, but the format fixes where each answer
    // stands. The name read is the one written just before.
    return jni::toJava(*env, fmt::format("answers: {} [{}] [{}]", host.isConnected(),
                                         host.getApplicationVersion(), host.readProtected("name")));
}
