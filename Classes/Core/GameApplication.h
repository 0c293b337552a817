#pragma once

#include "Engine.h"

#include <string>

class Host;

// The game, as the engine runs it. A host makes the engine, then this, then calls Engine::launch() and
// cppConnect(). It also reports the background and the foreground itself, through EntryPoints.h.
class GameApplication : public engine::Application {
public:
    // Installs the host in the current engine's game. The host must outlive the frames.
    GameApplication(Host& host, const std::string& serverAddress);

    void launch() override;
    // Makes the texts follow a changed system language.
    void willEnterForeground() override;
};
