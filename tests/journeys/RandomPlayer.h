#pragma once

#include "support/GameDriver.h"

#include <map>

namespace support {

// Taps, drags, types and minimises without a plan, but prefers the controls that it has used least, so that
// it gets everywhere. It starts the game again whenever it has quit it.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, std::uint64_t seed) : game(game), random(seed) {}

    void makeMove();
    // Plays on, without ever quitting, until the home screen's play buttons take a touch.
    [[nodiscard]] bool findWayHome();
    // Takes a guest's progress into the account that has just been made, as the offer asks: a no would
    // delete the guest and what it has not sent yet.
    bool acceptMerge();

    // How many moves were made on each screen, by the name of its class.
    const std::map<std::string, int>& getMovesByScreen() const { return movesByScreen; }

private:
    bool chance(int percent) { return random.between(0, 99) < percent; }
    engine::Vec2 anywhere();
    std::string screenName();
    bool takesTouch(const Driver::Shown& shown);
    bool tapIfUsable(const std::string& picture);
    void tapControl();
    void tapLabel();
    void quitGame();
    void fumble();
    bool isAtHome();

    GameDriver& game;
    engine::Random random;
    std::map<std::string, int> tapsByControl;
    std::map<std::string, int> movesByScreen;
};

} // namespace support
