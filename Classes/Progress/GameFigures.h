#pragma once

#include "AWS/BackEnd/Results.h"

#include <string>

// A set of the player's games, as the rows of the statistics tab put it.
struct GameFigures {
    // A record that could not be read counts as no games.
    explicit GameFigures(const backend::UserProgress& record);

    backend::CountsByLength guessed{};
    std::string score;
    std::string words;
    std::string time;
    // Seconds and sixtieths, 2"30, or the sixtieths alone below one second.
    std::string timePerWord;
};
