/*
 * Turns the numbers of a property list into a stream of particles. The constructor reads the
 * settings once and schedules a per-frame update, which ages the particles, drops the dead and
 * emits new ones. A particle keeps only the state of its birth and its age; drawing works out
 * place, size, turn and colour from these and changes nothing. Origins are window coordinates, so
 * drawing goes through the canvas's view and leaves the node's own transform aside.
 */
#include "scene/ParticleSystem.h"

#include "graphics/Canvas.h"
#include "graphics/PropertyList.h"
#include "services/Services.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float mostParticles = 2000;
constexpr float shortestLife = 0.01f;

std::array<float, 4> readColor(const PropertyList& list, const std::string& name) {
    return {list.getNumber(name + "Red", 1), list.getNumber(name + "Green", 1),
            list.getNumber(name + "Blue", 1), list.getNumber(name + "Alpha", 1)};
}

// A source of its own, so that decoration does not change which numbers the game draws.
struct ParticleRandom : Random {
    ParticleRandom() : Random(1) {}
};

} // namespace

// An angle of 90 with a variance of 10 gives headings from 80 to 100.
float ParticleSystem::Varying::draw() const {
    return value + services().instance<ParticleRandom>().between(-variance, variance);
}

ParticleSystem::ParticleSystem(const std::string& propertyList, const std::string& picture)
    : texture(TextureCache::getInstance().get(picture)) {
    const PropertyList list(propertyList);
    const auto varying = [&](const std::string& name) {
        return Varying{list.getNumber(name), list.getNumber(name + "Variance")};
    };
    lifespan = varying("particleLifespan");
    angle = varying("angle");
    speed = varying("speed");
    startSize = varying("startParticleSize");
    finishSize = varying("finishParticleSize");
    startRotation = varying("rotationStart");
    finishRotation = varying("rotationEnd");
    // Only the variances are read: the values stay 0, so births scatter round the node's own
    // origin.
    sourceX.variance = list.getNumber("sourcePositionVarianceX");
    sourceY.variance = list.getNumber("sourcePositionVarianceY");
    gravity = {list.getNumber("gravityX"), list.getNumber("gravityY")};
    startColor = readColor(list, "startColor");
    finishColor = readColor(list, "finishColor");

    const float count = std::clamp(list.getNumber("maxParticles"), 0.0f, mostParticles);
    maxParticles = static_cast<std::size_t>(count);
    // Just enough to keep the count full: 100 particles that live 2 seconds need 50 a second. The
    // lower limit prevents a division by zero.
    emissionRate = count / std::max(lifespan.value, shortestLife);
    // Even the briefest tap shows something.
    owed = 1;

    schedule("update", [this](float seconds) { update(seconds); });
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
    }
    // The dead go before the births below, so their places can be filled in the same frame.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (!finishing) {
        // At 40 a second, a frame of 0.03 seconds adds 1.2. With 0.5 left over that makes 1.7: one
        // particle is born and 0.7 carried on.
        for (owed += emissionRate * seconds; owed >= 1 && particles.size() < maxParticles; --owed) {
            emit();
        }
        // While the system is full the debt would keep growing, and then burst out as soon as
        // places came free.
        owed = std::min(owed, 1.0f);
    } else if (particles.empty()) {
        removeFromParent();
    }
}

void ParticleSystem::emit() {
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified.
    const float heading = angle.draw();
    particles.push_back({.origin = getTransformToWindow().apply(Vec2{sourceX.draw(), sourceY.draw()}),
                         .velocity = polar(speed.draw(), heading),
                         .age = 0,
                         .lifespan = std::max(lifespan.draw(), shortestLife),
                         .startSize = startSize.draw(),
                         .finishSize = finishSize.draw(),
                         .startRotation = startRotation.draw(),
                         .finishRotation = finishRotation.draw()});
}

void ParticleSystem::draw(Canvas& canvas, const Transform&, float opacity) {
    const float usual = canvas.getView().magnification();
    for (const Particle& particle : particles) {
        // Stays below 1, as update drops a particle that has reached its lifespan, and emit never
        // gives a lifespan of 0.
        const float progress = particle.age / particle.lifespan;
        const float size = std::lerp(particle.startSize, particle.finishSize, progress);
        // Constant acceleration: after 2 seconds, a gravity of -100 has moved the particle by -100
        // * 1 * 2 = -200.
        const Vec2 place =
            particle.origin + (particle.velocity + gravity * (particle.age / 2)) * particle.age;
        const auto channel = [&](std::size_t i) {
            const float level = std::lerp(startColor[i], finishColor[i], progress);
            // Converting a float outside the range of the byte would be undefined, hence the clamp
            // first.
            return static_cast<std::uint8_t>(255 * std::clamp(level, 0.0f, 1.0f));
        };
        const auto paint = texture->paintFor(usual * size / std::max(texture->getSize().width, 1.0f), usual);
        const Transform toPixels =
            canvas.getView() * Transform::translation(place) *
            Transform::rotation(std::lerp(particle.startRotation, particle.finishRotation, progress));
        const Color color = paint.color * Color{channel(0), channel(1), channel(2), channel(3)};
        // Centred on the origin of toPixels, so the particle turns about its middle.
        canvas.drawQuad(toPixels, {-size / 2, -size / 2, size, size}, color.faded(opacity), paint.bitmap);
    }
}

} // namespace engine
