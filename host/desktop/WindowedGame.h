#pragma once

#include "Core/EntryPoints.h"
#include "Core/GameApplication.h"

namespace desktop {

// The game in a window: minimised is its background.
class WindowedGame : public GameApplication {
public:
    using GameApplication::GameApplication;

    void didEnterBackground() override { cppAppWillBackground(); }
    void willEnterForeground() override {
        GameApplication::willEnterForeground();
        cppAppWillForeground();
    }
};

} // namespace desktop
