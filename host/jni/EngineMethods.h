#pragma once

#include <functional>

namespace jni {

// Runs the entry point at once. While there is no game it waits for the next one, and runs before its launch:
// that is when a host learns of a push token, or that a push message opened the app.
void enterGame(std::function<void()> entryPoint);

} // namespace jni
