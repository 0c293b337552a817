#pragma once

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "desktop/WindowedGame.h"
#include "support/Driver.h"
#include "support/RecordingHost.h"
#include "support/TestNetwork.h"
#include "support/TestServer.h"

namespace support {

inline constexpr auto sideMenuButton = "btn_sidebar100x64.png";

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
    // Lets the replies through that the network was holding, and settles.
    void releaseReplies();
    void spendInBackground(std::time_t seconds);

    // Short-cuts past the menus. The first settles, and the second makes one frame.
    void open(void (SceneManager::*replaceTo)(SceneManager::Slide));
    void startGame(int letters = backend::minLetters);

    // Taps the text of this key.
    void tapText(std::string_view key) { tap(text(key)); }
    // Taps the text of this key, or this picture, and settles.
    void choose(const std::string& keyOrPicture, std::optional<std::size_t> index = {});
    // Closes the topmost popup by a tap on its backdrop.
    void tapBeside();
    // Expects the server-error popup, closes it and settles.
    void dismissError();
    // Presses the side menu's button, and waits until the menu has arrived.
    void toggleSideMenu();
    // Sideways, between two fractions of the window's width.
    void flick(float fromX, float toX);

    // Each makes this game the current one.
    Singleton& state();
    SceneManager& scenes();
    backend::BackEnd& backEnd();
    // In the system's language.
    std::string text(std::string_view key);
    bool showsText(std::string_view key) { return shows(text(key)); }
    bool showsServerError();
    // The server's id of the player who is signed in.
    int playerId();
    backend::Balances serverBalances();
    // Behind the game's back.
    void setServerBalances(const backend::Balances& balances);
    // Here and on the server.
    void own(const backend::Balances& balances);
    // The file of that word length, in the stored language.
    std::filesystem::path dictionaryFile(int letters);

private:
    // The server's clock runs with the game's, as it does for a player.
    void timePasses(double seconds) override { server.letTimePass(seconds); }
    void install();
    void launch();
    void require(bool arrived, const std::string& goal);

    std::unique_ptr<desktop::WindowedGame> application;
    bool launched = false;
};

} // namespace support
