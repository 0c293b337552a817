#pragma once

#include "support/GameDriver.h"

#include <span>

namespace bench {

// A screen, and how a player makes it as busy as it gets.
struct Stop {
    std::string name;
    // Builds the screen, to slide in or to appear at once.
    void (*open)(support::GameDriver& game, SceneManager::Slide from);
    // Starts when the screen has arrived.
    void (*use)(support::GameDriver& game);
    // False when the picture never stands still for long.
    bool rests = true;
};

inline constexpr auto splashStopName = "splash";

// Every screen.
std::span<const Stop> tour();
// Signs in, and gives the player enough rivals, friends and matches to fill every list.
void prepareTour(support::GameDriver& game);
// Slides the screen in, and uses it.
void visit(support::GameDriver& game, const Stop& stop);
// From the home screen, through a game and its result, and back.
void playShortGame(support::GameDriver& game, int letters);

} // namespace bench
