package org.drubo7;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// The host activity of the bridge's test. It notes the game's calls, and has faults on purpose:
// logoutTwitter is missing, logoutFacebook throws, and an unknown name reads as null.
final class HostActivity {
    static final List<String> calls = new ArrayList<>();
    static final Map<String, String> storage = new HashMap<>();
    static boolean mayAskForNetwork = true;

    HostActivity() {
        throw new AssertionError("the game must call a bare instance");
    }

    static native String engineStart(String assetFolder, String dataFolder, String serverAddress,
                                     String videoDriver, int width, int height, boolean verbose);
    static native boolean engineFrame(float seconds);
    static native void engineTouch(int phase, float x, float y);
    static native void engineType(String text);
    static native void enginePause(boolean paused);
    static native void engineStop();

    static native void cppConnect(String deviceId);
    static native void cppSaveToken(String token);
    static native void cppSetFBToken(String token);
    static native void cppSetAdSize(float width, float height);
    static native void cppSetReceivePush(boolean received);
    static native void cppAppWillForeground();
    static native void cppAppWillBackground();
    static native void cppGetDetailsFacebook(String id, String name, String email, String photo);
    static native void cppAddFacebookFriend(String id, String name, String photo);
    static native void cppGetDetailsTwitter(String id, String name, String photo);
    static native void cppAddTwitterFriend(String id, String name, String photo);

    static boolean isConnected() {
        if (!mayAskForNetwork) {
            throw new SecurityException();
        }
        return true;
    }

    static String getApplicationVersion() { return "1.2"; }
    static String readProtected(String name) { return storage.get(name); }
    static void writeProtected(String name, String value) { storage.put(name, value); }

    static void sendLog(String line) { calls.add("sendLog " + line); }
    static void logEvent(String name) { calls.add("logEvent " + name); }
    static void logStartAction(String name) { calls.add("logStartAction " + name); }
    static void logEndAction(String name) { calls.add("logEndAction " + name); }
    static void shareFacebook(String text) { calls.add("shareFacebook " + text); }
    static void shareTwitter(String text) { calls.add("shareTwitter " + text); }

    void loginGooglePlay() { calls.add("loginGooglePlay"); }
    void loginFacebook() { calls.add("loginFacebook"); }
    void logoutFacebook() { throw new IllegalStateException("s3cr3t in a message"); }
    void getFacebookFriends() { calls.add("getFacebookFriends"); }
    void loginTwitter() { calls.add("loginTwitter"); }
    void getTwitterFriends() { calls.add("getTwitterFriends"); }
    void rateApplication() { calls.add("rateApplication"); }
    void hideAdMob() { calls.add("hideAdMob"); }
}
