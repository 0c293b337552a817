package org.drubo7;

final class PushService {
    native void cppReceivePush(String title, String message);
}
