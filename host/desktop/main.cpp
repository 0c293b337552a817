/*
 * Starts the program, checks what it needs, and runs the game in a window until its frames end.
 * main parses the options, checks the key and the assets, and opens the data folder before play
 * makes anything visible. play then builds the server, the host, the engine and the game in an
 * order that their destruction relies on. Without a server address it starts a server of its own
 * on another thread, and the sign-in waits until that one is up.
 */
#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Server.h"
#include "Widgets/TextWrapping.h"
#include "desktop/DataFolder.h"
#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "desktop/StopSignals.h"
#include "desktop/WindowedGame.h"
#include "services/Heap.h"
#include "services/Log.h"

#include <csignal>
#include <future>

using namespace desktop;
using namespace engine;

namespace {

using ServerStart = std::shared_future<server::Server::Started>;

// Returns the exit code as well, so a caller can report and leave in one statement.
int fail(std::string_view reason) {
    fmt::print(stderr, "drubo7: {}\n", reason);
    return EXIT_FAILURE;
}

// Goes by the running program's own path, so the working directory does not matter. When the link
// cannot be read, the path is empty and the name alone is left, relative to the working directory.
std::filesystem::path besideProgram(const char* name) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / name;
}

// For a player who started the game from a menu, and sees no terminal.
int failInWindow(const DataFolder::Refusal& refusal) {
    // The reason goes to the terminal too, for a player who did start the game from one.
    fail(refusal.reason);
    const std::string advice =
        LanguageManager::textBeforeStart(besideProgram("assets"), languageOfEnvironment(), refusal.advice);
    // The dialog breaks no line of its own.
    constexpr std::size_t lineWidth = 60;
    Window::showLoneDialog("Drubo7",
                           wrapParagraphs(fmt::format("{}\n\n{}", advice, refusal.reason), lineWidth));
    return EXIT_FAILURE;
}

// On another thread, so that the first frame does not wait for the database.
ServerStart startOwnServer(const DataFolder& folder) {
    // The task gets its own copy of the settings, so they may go when this function returns.
    const server::Settings settings{.databaseFile = folder.getPath() / "server.db",
                                    .wordListFolder = besideProgram("words")};
    return std::async(std::launch::async, server::Server::start, settings);
}

// Looks once a frame whether the server is up. One that cannot start ends the frames.
void connectOnceStarted(const ServerStart& start, WindowedGame& game, const std::string& deviceId) {
    // A wait of zero seconds only asks, and so never holds up a frame.
    if (start.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // The task copies the future and the id but refers to the game, which must live as long as
        // the engine runs tasks.
        Engine::current().post([=, &game] { connectOnceStarted(start, game, deviceId); });
    } else if (const auto& started = start.get().server) {
        // The address has to be set before connect, which starts the sign-in with it.
        backend::BackEnd::getInstance().setServerAddress(started->url());
        game.connect(deviceId);
    } else {
        // Makes run return in play, which then finds the missing server and reports its error.
        Engine::current().end();
    }
}

void showIcon(Window& window) {
    // A logo that is missing or cannot be decoded leaves the window without this icon, and the
    // game goes on.
    if (auto icon = decodeImage(services().files.readAsset("res/logo.png").value_or(""))) {
        window.setIcon(std::move(*icon));
    }
}

int play(const Options& options, const DataFolder& folder) {
    // Comes first, so that a failure here returns before a server is started or a player's name
    // stored.
    auto window = Window::open({.title = "Drubo7", .size = options.windowSize});
    if (const auto* reason = std::get_if<std::string>(&window)) {
        return fail(*reason);
    }
    // Both outlive the engine: the window is gone by the time that the server is waited for.
    const ServerStart ownServer = options.serverAddress.empty() ? startOwnServer(folder) : ServerStart();
    DesktopHost host(folder,
                     options.anonymous ? std::nullopt : std::optional(choosePlayer(folder, options.player)));

    Engine engine(std::get<0>(std::move(window)), {.services = {.assetFolder = besideProgram("assets"),
                                                                .writableFolder = folder.getProfile()}});
    // Declared after the engine and so destroyed before it: the signal handler loses its pointer
    // while the engine still exists.
    const StopSignals stopSignals(engine);
    showIcon(engine.getWindow());
    WindowedGame game(host, options.serverAddress);
    engine.launch(game);
    // A future made by default is not valid, which here means that the player named a server. The
    // sign-in can then start at once.
    if (ownServer.valid()) {
        connectOnceStarted(ownServer, game, host.getDeviceId());
    } else {
        game.connect(host.getDeviceId());
    }
    engine.run();
    // When the window closes before the server is up, get waits for the start to finish. A server
    // that failed then makes the exit code a failure, and its error goes to the terminal.
    return ownServer.valid() && !ownServer.get().server ? fail(ownServer.get().error) : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    useOneHeap();
    // Parsed before the other checks, so --help works without a key, the assets or a data folder.
    const auto parsed = readOptions(argc, argv);
    if (const auto* farewell = std::get_if<Farewell>(&parsed)) {
        if (farewell->isError) {
            return fail(farewell->text);
        }
        fmt::print("{}", farewell->text);
        return EXIT_SUCCESS;
    }
    const Options& options = std::get<Options>(parsed);
    setLogVerbose(options.verbose);
    // A connection that breaks is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);

    if (!backend::sharedKey()) {
        return fail("DRUBO7_KEY must be 32 hex digits");
    }
    // An error while looking counts as no folder, and leads to the same message.
    if (std::error_code ignored; !is_directory(besideProgram("assets"), ignored)) {
        return fail(
            fmt::format("the game's pictures and sounds are not in {}", besideProgram("assets").string()));
    }
    // The folder stays open in this variable until play has returned, and its lock with it, so no
    // second copy can use the data while this one runs.
    const auto folder = DataFolder::open(options.dataFolder, options.serverAddress);
    if (const auto* refusal = std::get_if<DataFolder::Refusal>(&folder)) {
        return failInWindow(*refusal);
    }
    return play(options, *std::get<0>(folder));
}
