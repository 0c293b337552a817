#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// The game's texts are UTF-8 and Java's are UTF-16. JNI's own "UTF" calls speak a dialect that mangles every
// character beyond U+FFFF, so the bridge converts by itself. What is malformed becomes U+FFFD.
namespace jni {

// A null string reads as the empty text.
std::string fromJava(JNIEnv& env, jstring string);
// Returns a local reference.
jstring toJava(JNIEnv& env, std::string_view text);

} // namespace jni
