#pragma once

#include "Widgets/Layout.h"
#include "support/GameDriver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace support {

inline constexpr auto challengeButton = "btn_home_multiplayer.png";

// A game, and the moves that tests of the home screens share.
class HomeFixture : public testing::Test {
protected:
    // The middle of something that is showing.
    engine::Vec2 placeOf(const Target& target) { return game.find(target).at(0).box.centre(); }

    GameDriver game;
};

// Plays as a guest once, and then starts again with a game-service account that is new to the server.
inline void startWithMergeAhead(GameDriver& game, const std::string& player) {
    game.host.player = "";
    game.startSignedIn();
    game.server.sql("UPDATE players SET stones = 5077");
    game.host.player = player;
    game.start();
}

} // namespace support
