#pragma once

#include "graphics/DrawList.h"

#include <span>

namespace engine {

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
