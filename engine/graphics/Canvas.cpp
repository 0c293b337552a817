#include "graphics/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

Rect onWholePixels(const Rect& rect) {
    const float left = std::round(rect.x);
    const float top = std::round(rect.y);
    // A hairline stays visible.
    return {left, top, std::max(1.0f, std::round(rect.right()) - left),
            std::max(1.0f, std::round(rect.top()) - top)};
}

// Keeps the part of a convex polygon where one coordinate lies on the given side (1 or -1) of a limit.
void cutAt(const std::vector<Vertex>& polygon, float Vec2::*axis, float limit, float side,
           std::vector<Vertex>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position.*axis - limit) * side;
        const float toDepth = (to.position.*axis - limit) * side;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if (fromDepth * toDepth < 0) {
            const float share = fromDepth / (fromDepth - toDepth);
            Vertex crossing{lerp(from.position, to.position, share), from.color,
                            lerp(from.texel, to.texel, share)};
            crossing.position.*axis = limit;
            crossing.color.alpha =
                static_cast<std::uint8_t>(std::lerp(from.color.alpha, to.color.alpha, share));
            kept.push_back(crossing);
        }
    }
}

} // namespace

Canvas::Canvas(const Transform& view, Size designSize)
    : view(view), whole(onWholePixels(view.apply(Rect::of(designSize)))), clip(whole) {}

void Canvas::setClip(const Rect& pixels) {
    clip = pixels.isEmpty() ? Rect{} : onWholePixels(pixels).intersection(whole);
}

void Canvas::drawQuad(const Transform& toPixels, const Rect& area, Color color,
                      const std::shared_ptr<Bitmap>& bitmap, const Rect& texels) {
    const Rect bounds = toPixels.apply(area);
    if (color.alpha == 0 || !shows(bounds)) {
        return;
    }
    if (bitmap || toPixels.b != 0 || toPixels.c != 0) {
        const auto corner = [&](float x, float y) {
            return Vertex{toPixels.apply(area.at(x, y)), color, texels.at(x, 1 - y)};
        };
        addConvex({corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)}, bitmap);
        return;
    }
    const Rect filled = onWholePixels(bounds).intersection(clip);
    if (color.alpha == 255 && filled.size() == whole.size()) {
        list = {};
    }
    addConvex({{filled.at(0, 0), color},
               {filled.at(1, 0), color},
               {filled.at(1, 1), color},
               {filled.at(0, 1), color}},
              nullptr);
}

void Canvas::drawPolygon(const Transform& toPixels, std::span<const Vec2> outline, Color color) {
    if (color.alpha == 0 || outline.size() < 3) {
        return;
    }
    const auto point = [&](std::size_t i) { return toPixels.apply(outline[i % outline.size()]); };
    float signedArea = 0;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        const Vec2 a = point(i) - point(0);
        const Vec2 b = point(i + 1) - point(0);
        signedArea += a.x * b.y - a.y * b.x;
        addConvex({{point(0), color}, {point(i), color}, {point(i + 1), color}}, nullptr);
    }
    // A rim one pixel wide that fades outwards stands in for anti-aliasing.
    const Color clear = color.faded(0);
    for (std::size_t i = 0; i < outline.size() && signedArea != 0; ++i) {
        const Vec2 from = point(i);
        const Vec2 to = point(i + 1);
        if (const float length = (to - from).length(); length > 0) {
            const Vec2 outwards = Vec2{to.y - from.y, from.x - to.x} * std::copysign(1 / length, signedArea);
            addConvex({{from, color}, {to, color}, {to + outwards, clear}, {from + outwards, clear}},
                      nullptr);
        }
    }
}

void Canvas::addConvex(std::initializer_list<Vertex> corners, const std::shared_ptr<Bitmap>& bitmap) {
    polygon = corners;
    if (!std::ranges::all_of(polygon,
                             [this](const Vertex& corner) { return clip.contains(corner.position); })) {
        cutAt(polygon, &Vec2::x, clip.x, 1, cut);
        cutAt(cut, &Vec2::x, clip.right(), -1, polygon);
        cutAt(polygon, &Vec2::y, clip.y, 1, cut);
        cutAt(cut, &Vec2::y, clip.top(), -1, polygon);
        // SDL's software renderer knows a rectangle only by the diagonal from its top-left corner. As two
        // triangles, a large picture overflows its arithmetic and is read out of bounds.
        std::ranges::rotate(polygon, std::ranges::min_element(polygon, {}, [](const Vertex& corner) {
                                return corner.position.x + corner.position.y;
                            }));
    }
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        if (list.batches.empty() || list.batches.back().bitmap != bitmap) {
            list.batches.push_back({bitmap});
        }
        list.vertices.insert(list.vertices.end(), {polygon[0], polygon[i], polygon[i + 1]});
        list.batches.back().vertexCount += 3;
    }
}

} // namespace engine
