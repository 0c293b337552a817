/*
 * Draws a frame of a texture as a quad, whole or cut off at some fraction of its width. The
 * sprite's size follows its frame, and the plain sprite and the progress bar share one drawing
 * routine that differs only in the fraction passed. A clipped sprite cuts its picture by the
 * stencil once, when the picture is set, and then draws like any other sprite.
 */
#include "scene/Sprite.h"

#include "graphics/Canvas.h"
#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>

namespace engine {
namespace {

// A smaller picture is decoded well within a frame.
constexpr float pixelsWorthPrefetching = 500 * 500;

} // namespace

Sprite::Sprite(const std::string& picture) : Sprite(SpriteFrameCache::getInstance().get(picture)) {}

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(anchor::centre);
    setFrame(std::move(frame));
}

void Sprite::setPicture(const std::string& picture) {
    setFrame(SpriteFrameCache::getInstance().get(picture));
}

void Sprite::setFrame(SpriteFrame value) {
    frame = std::move(value);
    setSize(frame.size);
}

void Sprite::stretchTo(Size target) {
    // An empty picture has no scale that could reach the target, and would divide by zero.
    if (!Rect::of(getSize()).isEmpty()) {
        // Replaces the scale rather than multiplying it: a 100 by 50 picture stretched to 200 by
        // 200 gets 2 and 4, however often this is called.
        setScale(target.width / getSize().width, target.height / getSize().height);
    }
}

void Sprite::draw(Canvas& canvas, const Transform& toPixels, float opacity) {
    drawLeftPart(canvas, toPixels, opacity, 1);
}

void Sprite::drawLeftPart(Canvas& canvas, const Transform& toPixels, float opacity, float fraction) const {
    // Mirrors within the frame's height: in a frame 100 high, y = 10 lands at 90.
    const Transform placed = flippedY ? toPixels * Transform{1, 0, 0, -1, 0, frame.size.height} : toPixels;
    Rect area = frame.painted;
    area.width *= fraction;
    const Size whole = frame.texture ? frame.texture->getSize() : Size{};
    // Both sizes are divisors below.
    if (Rect::of(whole).isEmpty() || frame.pixels.isEmpty()) {
        return;
    }
    const float unitsPerTexel = frame.painted.width / frame.pixels.width;
    if (!canvas.shows(placed.apply(area))) {
        // What waits beside the window is likely to slide in.
        if (whole.width * whole.height >= pixelsWorthPrefetching) {
            // At least the view's own scale counts, so a sprite that is shrunk at the moment is
            // not prepared too small.
            frame.texture->prefetch(std::max(placed.magnification(), canvas.getView().magnification()) *
                                    unitsPerTexel);
        }
        return;
    }
    const auto paint = frame.texture->paintFor(placed.magnification() * unitsPerTexel,
                                               canvas.getView().magnification() * unitsPerTexel);
    Rect texels = Transform::scaling({1 / whole.width, 1 / whole.height}).apply(frame.pixels);
    // Cut by the same fraction as the area, so the picture is uncovered and not squeezed.
    texels.width *= fraction;
    canvas.drawQuad(placed, area, paint.color.faded(opacity), paint.bitmap, texels);
}

void ProgressBar::setPercentage(float value) {
    // Written as a comparison so that a NaN also becomes 0; std::clamp would let it through.
    percentage = value > 0 ? std::min(value, 100.0f) : 0;
}

void ProgressBar::draw(Canvas& canvas, const Transform& toPixels, float opacity) {
    drawLeftPart(canvas, toPixels, opacity, percentage / 100);
}

ClippedSprite::ClippedSprite(const std::string& picture, const std::string& stencilName)
    : Sprite(SpriteFrame{}),
      stencil(decodeImage(services().files.readAsset(stencilName).value_or("")).value_or(Image{})) {
    // The stencil must be ready first, since setting the picture clips by it. On failure the frame
    // stays the empty one given to the base, and nothing is drawn.
    if (stencil.pixels.empty() ||
        !setEncodedPicture(picture, services().files.readAsset(picture).value_or(""))) {
        logError("cannot clip {} by {}", picture, stencilName);
    }
}

bool ClippedSprite::setEncodedPicture(const std::string& name, std::string_view bytes) {
    const auto picture = decodeImage(bytes);
    if (picture) {
        setFrame(SpriteFrame::whole(name, std::make_shared<Texture>(clippedByStencil(*picture, stencil))));
    }
    return picture.has_value();
}

} // namespace engine
