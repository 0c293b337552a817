#pragma once

#include "scene/ParticleSystem.h"

// The coloured letters that spill from under a finger while it places letters. They come from the node's
// position.
class SwipeTrail : public engine::Node {
public:
    // Does nothing while the trail is running.
    void initParticles(engine::Vec2 origin);
    // What has been spilt lives out its time.
    void hideParticles();

private:
    std::vector<engine::ParticleSystem*> particles;
};
