#pragma once

#include "Widgets/Layout.h"
#include "support/GameDriver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

inline constexpr auto menuButton = "btn_sidebar100x64.png";
inline constexpr auto challengeButton = "btn_home_multiplayer.png";

// A game, and the moves that tests of the home screens share.
class HomeFixture : public testing::Test {
protected:
    // The middle of something that is showing.
    engine::Vec2 placeOf(const support::Target& target) { return game.find(target).at(0).box.centre(); }

    support::GameDriver game;
};

// A tap on whatever backdrop covers the window.
inline void tapBeside(support::GameDriver& game) {
    game.tapAt(window(0.97f, 0.02f));
}

inline void flick(support::GameDriver& game, float fromX, float toX) {
    game.drag(window(fromX, 0.6f), window(toX, 0.6f), 0.15f);
}

inline void openSettings(support::GameDriver& game) {
    game.scenes().replaceToSettings({});
    game.settle();
}

// Plays as a guest once, and then starts again with a game-service account that is new to the server.
inline void startWithMergeAhead(support::GameDriver& game, const std::string& player) {
    game.host.player = "";
    game.startSignedIn();
    game.server.sql("UPDATE players SET stones = 5077");
    game.host.player = player;
    game.start();
}
