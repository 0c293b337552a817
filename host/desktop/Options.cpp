/*
 * Turns the command line and the environment into Options, or into a Farewell that the program
 * prints before it leaves. The parser first fills the fields, and then the address, the folder,
 * the size and the name are checked in that order. The first check that fails decides the message,
 * so the player sees one complaint at a time.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace desktop {
namespace {

// Both limits hold for width and height alike, in pixels or not as the window takes them, and the
// error message quotes them.
constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

std::filesystem::path defaultDataFolder() {
    // Only an absolute path counts. A relative one would move the data with the working directory,
    // so it is passed over for HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return std::filesystem::path(dataHome) / "drubo7";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/drubo7";
    }
    // Empty when neither variable helps. That is no error yet, as --data-dir may still name a
    // folder.
    return {};
}

std::optional<engine::Size> parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The %c catches anything after the height: "540x960" fills two values and passes, "540x960p"
    // fills three and is refused. Five digits at most keep the numbers within an int, and
    // "100000x500" stops at the sixth digit with one value filled.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < shortestSide || std::max(width, height) > longestSide) {
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(width), static_cast<float>(height)};
}

// The address names a folder and has the action appended, so it can hold no password, query or fragment.
bool isServerAddress(std::string_view address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           address.find_first_of("@?# \t\r\n") == std::string_view::npos;
}

// Wants at least one character that is not a space, so an empty name fails too. Bytes below the
// space are refused, line breaks and tabs among them.
bool isPlayerName(const std::string& name) {
    return name.find_first_not_of(' ') != std::string::npos && utf8::is_valid(name.begin(), name.end()) &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' '; });
}

} // namespace

std::variant<Options, Farewell> readOptions(int argc, const char* const* argv) {
    // The default is in place before the parser runs, so it stays when --data-dir is absent, and
    // the help can show it.
    Options options{.dataFolder = defaultDataFolder()};
    // Size and name are optional so that the checks below run only on what was given.
    std::optional<std::string> size;
    std::optional<std::string> player;

    CLI::App parser("Drubo7: rebuild scrambled words before the time runs out.", "drubo7");
    parser.add_option("--server", options.serverAddress, "The server to play on, instead of the game's own")
        ->type_name("URL")
        ->envname("DRUBO7_SERVER");
    parser.add_option("--data-dir", options.dataFolder, "Where accounts, settings and word lists are kept")
        ->type_name("DIR")
        ->default_str(options.dataFolder.string());
    parser.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
    CLI::Option* playerOption =
        parser.add_option("--player", player, "Sign in under this name, from now on")->type_name("NAME");
    // Giving both is a parse error, so a name never comes together with anonymous play.
    parser.add_flag("--anonymous", options.anonymous, "Play without signing in")->excludes(playerOption);
    parser.add_flag("--verbose", options.verbose, "Log what the game does");
    try {
        // CallForHelp is itself a ParseError, so it has to be caught first, or the help would end
        // as an error.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return Farewell{parser.help(), false};
    } catch (const CLI::ParseError& error) {
        return Farewell{fmt::format("{} (see --help)", error.what())};
    }

    if (std::string& address = options.serverAddress; !address.empty()) {
        address.erase(address.find_last_not_of('/') + 1);
        if (!isServerAddress(address)) {
            return Farewell{"the server's address must look like http://HOST:PORT or https://HOST"};
        }
    }
    if (options.dataFolder.empty()) {
        return Farewell{"there is no folder to keep the game's data in: name one with --data-dir"};
    }
    // The assignment stores the size and tests it at once: the branch is taken only when the text
    // gave none.
    if (size && !(options.windowSize = parseSize(*size))) {
        return Farewell{fmt::format("--size wants WxH, each from {} to {}", shortestSide, longestSide)};
    }
    if (player && !isPlayerName(*player)) {
        return Farewell{"--player wants a name: one line of UTF-8 text"};
    }
    options.player = player.value_or("");
    return options;
}

} // namespace desktop
