package org.drubo7;

final class PushTokenService {
    native void cppSaveToken(String token);
}
