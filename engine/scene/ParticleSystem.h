#pragma once

#include "graphics/Texture.h"
#include "scene/Node.h"

#include <array>

namespace engine {

// Emits small pictures as a property list describes. Particles stay where they were born when the emitter
// moves on, so a moving emitter leaves a trail.
class ParticleSystem : public Node {
public:
    ParticleSystem(const std::string& propertyList, const std::string& picture);

    // Emits no more, and removes the node when its last particle has died.
    void finish() { finishing = true; }

private:
    // A value that differs from particle to particle by up to the variance, either way.
    struct Varying {
        float value = 0;
        float variance = 0;

        float draw() const;
    };
    struct Particle {
        Vec2 origin; // In the window.
        Vec2 velocity;
        float age;
        float lifespan;
        float startSize;
        float finishSize;
        float startRotation;
        float finishRotation;
    };

    void update(float seconds);
    void emit();
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) override;

    std::shared_ptr<Texture> texture;
    std::size_t maxParticles = 0;
    float emissionRate = 0;
    Varying lifespan, angle, speed, startSize, finishSize, startRotation, finishRotation, sourceX, sourceY;
    Vec2 gravity;
    std::array<float, 4> startColor{};
    std::array<float, 4> finishColor{};

    std::vector<Particle> particles;
    float owed = 0; // The fraction of a particle that is due but not yet emitted.
    bool finishing = false;
};

} // namespace engine
