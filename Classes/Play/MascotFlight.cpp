#include "Play/MascotFlight.h"

#include "Widgets/Layout.h"

using namespace engine;

namespace {

constexpr int frameCount = 18;
constexpr float magnification = 2;

} // namespace

MascotFlight::MascotFlight() : frames(SpriteFrameCache::getInstance().getSequence("fart", frameCount)) {
    frames.front().prefetch(magnification);
}

void MascotFlight::play() {
    const Size size = frames.front().size;
    const Vec2 start = window(0, 0.25f) + size.at(0, 0.5f);
    const Vec2 end = window(1, 0.9f) + size.at(1.1f, 0.5f) * magnification;
    Sprite* mascot = addPicture(*this, frames.front().name, {start, anchor::topRight});
    mascot->setScale(magnification);
    mascot->runAction(repeat(animate(frames, 0.05f), 3));
    mascot->runAction(sequence(moveTo(2.55f, end), delay(0.05f), removeSelf()));
}
