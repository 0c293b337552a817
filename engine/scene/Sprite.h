#pragma once

#include "graphics/SpriteFrame.h"
#include "scene/Node.h"

namespace engine {

// A picture, anchored at its centre. One pixel of a picture file is one design unit.
class Sprite : public Node {
public:
    // The name of a picture file, or of a frame in the sprite-frame cache.
    explicit Sprite(const std::string& picture);

    const std::string& getPictureName() const { return frame.name; }
    // Both take the new picture's size.
    void setPicture(const std::string& picture);
    void setFrame(SpriteFrame value);

    // Scales each axis so that the picture has this size on the screen.
    void stretchTo(Size target);
    void setFlippedY(bool value) { flippedY = value; }

protected:
    explicit Sprite(SpriteFrame frame);

    void draw(Canvas& canvas, const Transform& toPixels, float opacity) override;
    void drawLeftPart(Canvas& canvas, const Transform& toPixels, float opacity, float fraction) const;

private:
    SpriteFrame frame;
    bool flippedY = false;
};

// A picture that is revealed from its left edge. It starts empty.
class ProgressBar : public Sprite {
public:
    explicit ProgressBar(const std::string& picture) : Sprite(picture) {}

    float getPercentage() const { return percentage; }
    // Limited to 0 to 100.
    void setPercentage(float value);

private:
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) override;

    float percentage = 0;
};

// A picture that fills a stencil picture's box and shows only where the stencil is transparent.
class ClippedSprite : public Sprite {
public:
    ClippedSprite(const std::string& picture, const std::string& stencil);

    // Shows a PNG or JPEG from memory under this name. Returns false, and stays as it is, for anything else.
    bool setEncodedPicture(const std::string& name, std::string_view bytes);

private:
    Image stencil;
};

} // namespace engine
