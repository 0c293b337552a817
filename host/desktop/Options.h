#pragma once

#include "graphics/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace desktop {

// What the command line and the environment ask for.
struct Options {
    std::string serverAddress; // Empty for the game's own server. Has no slash at its end.
    std::filesystem::path dataFolder;
    std::optional<engine::Size> windowSize;
    std::string player; // Empty for the player of the last run.
    bool anonymous = false;
    bool verbose = false;
};

// The program has nothing to do but say this: the help text, or one line on what is wrong.
struct Farewell {
    std::string text;
    bool isError = true;
};

std::variant<Options, Farewell> readOptions(int argc, const char* const* argv);

} // namespace desktop
