#pragma once

#include <jni.h>

// Opens the definition of a native method of one of the host's four classes, whose names the build sets:
// HOST_ACTIVITY, SIGN_IN_ACTIVITY, PUSH_SERVICE or PUSH_TOKEN_SERVICE. Java may declare it static or not.
#define NATIVE_METHOD(Result, role, name) NATIVE_METHOD_OF_CLASS(Result, role, name)
// A second step, so that the role is expanded before it is joined.
#define NATIVE_METHOD_OF_CLASS(Result, mangledClass, name)                                                   \
    extern "C" JNIEXPORT Result JNICALL Java_##mangledClass##_##name
