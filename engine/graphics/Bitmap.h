#pragma once

#include "graphics/Image.h"

#include <memory>

namespace engine {

// Pixels as the window draws them. When it first does, it takes the image and leaves its own copy.
struct Bitmap {
    // A part of the bitmap, in pixels with y down.
    struct Patch {
        Rect area;
        std::optional<Color> color; // When the part, and what filtering reads around it, has only this one.
    };

    explicit Bitmap(Image image);

    const int width;
    const int height;
    // They leave out what is transparent, and the plain ones come first. Flat art is mostly one or the other,
    // and both are far cheaper to draw than a texture.
    const std::vector<Patch> patches;
    Image image;
    std::shared_ptr<void> windowCopy;
};

} // namespace engine
