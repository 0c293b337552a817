#pragma once

#include <string>

namespace engine {
class Random;
}

// A name that rolls into place like the reels of a fruit machine. Each byte starts at random and counts up,
// round the range of the name's bytes, until it is the right one: 255 steps at most.
class RollingName {
public:
    RollingName(std::string name, engine::Random& random);

    void step();
    bool isSettled() const { return rolling == target; }
    // Not always valid UTF-8. A reel that is passing zero ends it early.
    std::string getText() const { return rolling.substr(0, rolling.find('\0')); }

private:
    std::string target;
    std::string rolling;
    int lowest = 255;
    int highest = 0;
};
