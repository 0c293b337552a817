#pragma once

#include "graphics/SpriteFrame.h"
#include "scene/Node.h"

// The mascot's flight across the play screen after a perfect streak. Its sheet is large, so it is decoded in
// the background from the moment that this node is made.
class MascotFlight : public engine::Node {
public:
    MascotFlight();

    void showDrubbie();

private:
    std::vector<engine::SpriteFrame> mascotFrames;
};
