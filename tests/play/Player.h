#pragma once

#include "Play/GameOverScreen.h"
#include "Play/GameScreen.h"
#include "support/GameDriver.h"
#include "support/PlayByTouch.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace support {

// A signed-in player in front of the play and result screens.
class Player : public GameDriver {
public:
    explicit Player(const GameSettings& settings = {}) : GameDriver(settings) { startSignedIn(); }

    // Gives the player these aids, and leaves the stones.
    void ownAids(int skips, int hints, int solves) { own({serverBalances().stones, skips, hints, solves}); }

    // Presses a button of the bottom bar as soon as the game allows.
    void use(const std::string& button) {
        waitForTurn(*this);
        tap("btn_" + button + ".png");
    }

    bool showsScore(int score) { return shows(text("gsScore") + std::to_string(score)); }

    int secondsShown() {
        for (const std::string& shown : texts()) {
            if (shown.ends_with('\'')) {
                return std::stoi(shown);
            }
        }
        return -1;
    }

    // Skips, hints and solves, from the badges.
    std::vector<int> aidsShown() {
        std::vector<int> counts;
        for (const Shown& badge : find("round.png")) {
            counts.push_back(
                std::stoi(dynamic_cast<engine::Label&>(*badge.node->getChildren().at(0)).getText()));
        }
        return counts;
    }

    // How many of the effects so far have this in their file's name.
    int timesHeard(const std::string& name) {
        return std::ranges::count_if(getAudio().effects,
                                     [&](const std::string& file) { return file.find(name) != file.npos; });
    }
};

inline GameSettings withWords(std::vector<std::string> english) {
    GameSettings settings;
    settings.words = {{"en", std::move(english)}};
    return settings;
}

} // namespace support
