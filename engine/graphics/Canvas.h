#pragma once

#include "graphics/Texture.h"

#include <span>

namespace engine {

// One frame as triangles in display pixels, y down. Two equal lists give the same picture.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 texel; // Fractions of the bitmap's size.

        bool operator==(const Vertex&) const = default;
    };
    struct Batch {
        std::shared_ptr<Bitmap> bitmap; // None for flat colour.
        int vertexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    bool operator==(const DrawList&) const = default;

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

// What nodes draw on. It cuts everything to the clip rectangle itself, so the window needs no clipping and is
// never handed a quad much larger than the display.
class Canvas {
public:
    // The view maps design units to display pixels; the design area is all that can be drawn on.
    Canvas(const Transform& view, Size designSize);

    const Transform& getView() const { return view; }

    // In display pixels.
    Rect getClip() const { return clip; }
    void setClip(const Rect& pixels);
    bool shows(const Rect& pixels) const { return !clip.intersection(pixels).isEmpty(); }

    // Fills an area with the part of the bitmap given in fractions of its size (y down), or with flat colour.
    void drawQuad(const Transform& toPixels, const Rect& area, Color color,
                  const std::shared_ptr<Bitmap>& bitmap = {}, const Rect& texels = {0, 0, 1, 1});
    // Fills an outline with a smooth edge. Its first point must see all the others.
    void drawPolygon(const Transform& toPixels, std::span<const Vec2> outline, Color color);

    DrawList takeDrawList() { return std::move(list); }

private:
    void addConvex(std::initializer_list<DrawList::Vertex> corners, const std::shared_ptr<Bitmap>& bitmap);

    Transform view;
    Rect whole;
    Rect clip;
    DrawList list;
    std::vector<DrawList::Vertex> polygon;
    std::vector<DrawList::Vertex> cut;
};

} // namespace engine
