/*
 * Starts one particle system for each colour; the list of them also tells whether the trail is
 * running.
 */
#include "Play/SwipeTrail.h"

#include "services/Services.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr std::array colours{"Brown", "Aquamarine", "Cherry", "Orange", "Purple", "Yellow"};
constexpr int pictureCount = 26;

} // namespace

void SwipeTrail::initParticles(Vec2 origin) {
    if (!particles.empty()) {
        return;
    }
    setPosition(origin);
    for (const char* colour : colours) {
        // Each colour draws its own number, padded to two digits: 7 gives 07.png.
        const std::string picture = fmt::format("{:02}.png", services().random.between(1, pictureCount));
        particles.push_back(add<ParticleSystem>(fmt::format("particle{}.plist", colour), picture));
    }
}

void SwipeTrail::hideParticles() {
    for (ParticleSystem* system : particles) {
        system->finish();
    }
    // An empty list lets the next initParticles start a new trail.
    particles.clear();
}
