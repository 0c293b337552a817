/*
 * Loads the mascot's frames when the node is made and, on each call, flies a new sprite from the
 * left edge to beyond the right one.
 */
#include "Play/MascotFlight.h"

#include "Widgets/Layout.h"

using namespace engine;

namespace {

constexpr int frameCount = 18;
constexpr float magnification = 2;

} // namespace

MascotFlight::MascotFlight() : mascotFrames(SpriteFrameCache::getInstance().getSequence("fart", frameCount)) {
    mascotFrames.front().prefetch(magnification);
}

void MascotFlight::showDrubbie() {
    const Size size = mascotFrames.front().size;
    const Vec2 start = window(0, 0.25f) + size.at(0, 0.5f);
    // The frame size is unscaled, so the offset is magnified; 1.1 widths bring even the sprite's
    // left edge out of the window.
    const Vec2 end = window(1, 0.9f) + size.at(1.1f, 0.5f) * magnification;
    Sprite* mascotSprite = addPicture(*this, mascotFrames.front().name, {start, anchor::topRight});
    mascotSprite->setScale(magnification);
    mascotSprite->runAction(repeat(animate(mascotFrames, 0.05f), 3));
    mascotSprite->runAction(sequence(moveTo(2.55f, end), delay(0.05f), removeSelf()));
}
