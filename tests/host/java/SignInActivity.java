package org.drubo7;

final class SignInActivity {
    native void cppContinueLogin(boolean isConnected, String playerName, String playerId, String errorMessage);
}
