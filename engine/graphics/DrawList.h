#pragma once

#include "graphics/Bitmap.h"

namespace engine {

// What one frame shows, from back to front, in display pixels with y down. Two equal lists give the same
// picture.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 texel; // Fractions of the bitmap's size.

        bool operator==(const Vertex&) const = default;
    };
    // An upright rectangle, or the next few vertices as triangles within it.
    struct Piece {
        Rect area;
        int vertexCount = 0;
        std::shared_ptr<Bitmap> bitmap; // None for flat colour.
        // Of a rectangle: its colour, and the map from the bitmap's pixels to the display's.
        Color color;
        Transform placement;

        bool operator==(const Piece&) const = default;
    };

    bool operator==(const DrawList&) const = default;

    std::vector<Piece> pieces;
    std::vector<Vertex> vertices;
};

} // namespace engine
