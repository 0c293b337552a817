package org.drubo7;

// Has the bridge make every call out once, without a game, and prints the answers and what has arrived.
final class CallsOut {
    private static native String makeEveryCall();

    public static void main(String[] arguments) {
        System.loadLibrary("calls-out");
        System.out.println(makeEveryCall());
        try {
            System.out.println(HostActivity.calls);
        } catch (NoClassDefFoundError error) {
            System.out.println("no activity");
        }
    }
}
