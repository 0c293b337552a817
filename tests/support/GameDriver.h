#pragma once

#include "Core/GameApplication.h"
#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "support/Driver.h"
#include "support/RecordingHost.h"
#include "support/TestNetwork.h"
#include "support/TestServer.h"

namespace support {

// A few English and Russian words of every length, with anagrams and definitions among them.
TestServer::Words smallWordLists();

struct GameSettings {
    engine::Size frame{540, 960};
    std::string language = "en";  // The system's.
    std::string player = "Alice"; // Empty for an anonymous one.
    std::uint64_t seed = 7;
    TestServer::Words words = smallWordLists();
    // A server that outlives the game, to use instead of one of its own with those words.
    TestServer* server = nullptr;
};

// All that a game finds around it, and finds again after a restart.
class GameSurroundings {
    std::unique_ptr<TestServer> ownServer;

public:
    explicit GameSurroundings(const GameSettings& settings);

    TestServer& server;
    TemporaryFolder dataFolder;
    RecordingHost host;
    TestNetwork network;
};

// Plays the real game against the companion server. Nothing runs until one of the starts, so that a test can
// first arrange the surroundings and the stored state. Every later start is a restart on the same data
// folder. A short-cut that does not get where it should throws, which fails the test.
class GameDriver : public GameSurroundings, public Driver {
public:
    explicit GameDriver(const GameSettings& settings = {});

    // Launches and connects, as a host does, and makes no frame.
    void start();
    // Through the splash, until the home screen is usable. The first run counts as done.
    void startAtHome();
    // Signed in, with the language's dictionaries on the device and the first run done, but on an empty
    // stage: the quick way for a test that opens its screen itself.
    void startSignedIn();

    void waitForHome();
    // Until the scene has stopped changing and the server client has been free for a few frames.
    void settle();
    // No network and no server, or both again.
    void setOffline(bool offline);

    // Each makes this game the current one.
    Singleton& state();
    SceneManager& scenes();
    backend::BackEnd& backEnd();
    // In the system's language.
    std::string text(std::string_view key);
    bool showsServerError();
    // The server's id of the player who is signed in.
    int playerId();

private:
    void install();
    void launch();
    void require(bool arrived, const std::string& goal);

    std::unique_ptr<GameApplication> application;
    bool launched = false;
};

} // namespace support
