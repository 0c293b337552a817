package org.drubo7;

import static org.drubo7.HostActivity.*;

import java.util.concurrent.TimeUnit;

// Plays the host's side of two runs of the game, and checks what arrives in Java. test_bridge.py checks what
// arrives in the game's log and on the server. Arguments: asset folder, data folder, server address.
final class Scenario {
    private static final int WIDTH = 180;
    private static final int HEIGHT = 320;
    private static final int DOWN = 0;
    private static final int UP = 1;
    private static final float FRAME_SECONDS = 0.05f;
    private static final long PATIENCE = TimeUnit.SECONDS.toNanos(90);

    public static void main(String[] arguments) throws InterruptedException {
        System.loadLibrary("drubo7");
        check(!engineFrame(FRAME_SECONDS), "a frame without a game");
        check(start(arguments, "none such") != null, "a start without a display is refused");

        new PushTokenService().cppSaveToken("s3cr3t, early");
        check(start(arguments, "dummy") == null, "the start");
        check("s3cr3t, early".equals(storage.get("DeviceToken")), "a token from before the start is kept");
        check(start(arguments, "dummy") != null, "a second start is refused");
        signIn();
        openTutorial();
        linkAccounts();
        interrupt();
        engineStop();

        calls.clear();
        cppSetReceivePush(true);
        check(start(arguments, "dummy") == null, "the start after a stop");
        awaitCall("getFacebookFriends");
        awaitCall("getTwitterFriends");
        check(!calls.contains("logEvent Enter the HomeScreen"), "a push message leads past the home screen");
        engineStop();
    }

    private static String start(String[] arguments, String videoDriver) {
        return engineStart(arguments[0], arguments[1], arguments[2], videoDriver, WIDTH, HEIGHT, true);
    }

    private static void signIn() throws InterruptedException {
        cppSetAdSize(320, 50.5f);
        cppConnect("s3cr3t-device");
        awaitCall("loginGooglePlay");
        new SignInActivity().cppContinueLogin(true, "Zoë 😀", "s3cr3t id", null);
        awaitCall("sendLog Singleton::continueLogin(playerName: Zoë 😀,");
        awaitReply("login_by_gp");
    }

    // Taps the button for four letters, which ignores that until the splash has gone.
    private static void openTutorial() throws InterruptedException {
        awaitCall("logEvent Enter the TutorialScreen", () -> {
            engineTouch(DOWN, 0.125f * WIDTH, 0.62f * HEIGHT);
            engineTouch(UP, 0.125f * WIDTH, 0.62f * HEIGHT);
        });
    }

    private static void linkAccounts() throws InterruptedException {
        cppSaveToken("s3cr3t 😀");
        check("s3cr3t 😀".equals(storage.get("DeviceToken")), "an emoji comes back as it went");
        cppSetFBToken("s3cr3t of Facebook");
        cppGetDetailsFacebook("11", "Zoë F", "zoe@example.org", "f.png");
        cppAddFacebookFriend("12", "Bob", "b.png");
        awaitReply("link_by_fb");
        cppGetDetailsTwitter("21", "Zoë T", null);
        cppAddTwitterFriend("22", "Cy", "c.png");
        awaitReply("link_by_tw");
    }

    private static void interrupt() {
        new PushService().cppReceivePush(null, "half \uD83D, whole 😀");
        cppAppWillBackground();
        enginePause(true);
        enginePause(false);
        mayAskForNetwork = false;
        cppAppWillForeground();
        mayAskForNetwork = true;
    }

    private static void awaitReply(String action) throws InterruptedException {
        awaitCall("sendLog backend Response message: " + action);
    }

    private static void awaitCall(String beginning) throws InterruptedException {
        awaitCall(beginning, () -> {});
    }

    // Makes frames until the game has made a call that begins with this text.
    private static void awaitCall(String beginning, Runnable beforeEachFrame) throws InterruptedException {
        final long begun = System.nanoTime();
        while (calls.stream().noneMatch(call -> call.startsWith(beginning))) {
            beforeEachFrame.run();
            check(engineFrame(FRAME_SECONDS) && System.nanoTime() - begun < PATIENCE, beginning);
            Thread.sleep(2);
        }
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError(what + "; the calls were " + calls);
        }
    }
}
