#pragma once

#include "Core/EntryPoints.h"
#include "Core/GameApplication.h"
#include "desktop/ServerWatch.h"

namespace desktop {

// The game in a window: minimised is its background. Like a phone, it signs in again when the server that it
// could not reach answers, or when the player comes back to it.
class WindowedGame : public GameApplication {
public:
    using GameApplication::GameApplication;

    // After the launch: starts the sign-in.
    void connect(const std::string& deviceId) { watch.connect(deviceId); }

    void didEnterBackground() override { cppAppWillBackground(); }
    void willEnterForeground() override {
        GameApplication::willEnterForeground();
        cppAppWillForeground();
        watch.lookNow();
    }

private:
    ServerWatch watch;
};

} // namespace desktop
