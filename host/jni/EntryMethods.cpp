// The game's entry points, as native methods of the Java host's four classes.

#include "Core/EntryPoints.h"
#include "jni/EngineMethods.h"
#include "jni/JavaStrings.h"
#include "jni/NativeMethod.h"

using namespace jni;

namespace {

// A null string becomes the empty text, so an entry point cannot tell a missing value from an
// empty one.
std::string toNative(JNIEnv& env, jstring string) {
    return fromJava(env, string);
}

// jboolean is an unsigned byte: any value but 0 reads as true.
bool toNative(JNIEnv&, jboolean flag) {
    return flag;
}

float toNative(JNIEnv&, jfloat number) {
    return number;
}

// Turns the Java arguments into native ones, binds them to the entry point and hands the result to
// enterGame. The JNI type of an argument picks the overload of toNative, so a new type needs an
// overload of its own.
template <typename EntryPoint, typename... Arguments>
void enter([[maybe_unused]] JNIEnv* env, EntryPoint entryPoint, Arguments... arguments) {
    // Converted now, not when the entry point runs: a jstring is a local reference that dies when
    // the native method returns, while the entry point may wait for the next game. If cppSetAdSize
    // gets 320 and 50 before the start, two floats wait with it.
    enterGame(std::bind_front(entryPoint, toNative(*env, arguments)...));
}

} // namespace

NATIVE_METHOD(void, HOST_ACTIVITY, cppConnect)(JNIEnv* env, jobject, jstring deviceId) {
    enter(env, cppConnect, deviceId);
}

NATIVE_METHOD(void, SIGN_IN_ACTIVITY, cppContinueLogin)
(JNIEnv* env, jobject, jboolean isConnected, jstring playerName, jstring playerId, jstring errorMessage) {
    enter(env, cppContinueLogin, isConnected, playerName, playerId, errorMessage);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppSaveToken)(JNIEnv* env, jobject, jstring token) {
    enter(env, cppSaveToken, token);
}

// Ends in the same entry point as the host activity's method. Tokens that come before the game
// starts are passed on in order of arrival.
NATIVE_METHOD(void, PUSH_TOKEN_SERVICE, cppSaveToken)(JNIEnv* env, jobject, jstring token) {
    enter(env, cppSaveToken, token);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppSetReceivePush)(JNIEnv* env, jobject, jboolean received) {
    enter(env, cppSetReceivePush, received);
}

NATIVE_METHOD(void, PUSH_SERVICE, cppReceivePush)(JNIEnv* env, jobject, jstring title, jstring message) {
    enter(env, cppReceivePush, title, message);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppSetAdSize)(JNIEnv* env, jobject, jfloat width, jfloat height) {
    enter(env, cppSetAdSize, width, height);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppAppWillBackground)(JNIEnv* env, jobject) {
    enter(env, cppAppWillBackground);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppAppWillForeground)(JNIEnv* env, jobject) {
    enter(env, cppAppWillForeground);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppSetFBToken)(JNIEnv* env, jobject, jstring token) {
    enter(env, cppSetFBToken, token);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppGetDetailsFacebook)
(JNIEnv* env, jobject, jstring id, jstring name, jstring email, jstring photo) {
    enter(env, cppGetDetailsFacebook, id, name, email, photo);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppAddFacebookFriend)
(JNIEnv* env, jobject, jstring id, jstring name, jstring photo) {
    enter(env, cppAddFacebookFriend, id, name, photo);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppGetDetailsTwitter)
(JNIEnv* env, jobject, jstring id, jstring name, jstring photo) {
    enter(env, cppGetDetailsTwitter, id, name, photo);
}

NATIVE_METHOD(void, HOST_ACTIVITY, cppAddTwitterFriend)
(JNIEnv* env, jobject, jstring id, jstring name, jstring photo) {
    enter(env, cppAddTwitterFriend, id, name, photo);
}
