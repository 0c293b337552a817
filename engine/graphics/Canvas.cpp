/*
 * Turns boxes, pictures and polygons into a flat draw list in window pixels, clipped on the way.
 * An upright box becomes a filled rectangle and an upright picture a rectangle with a transform.
 * Whatever is turned or skewed, and every polygon, goes through addConvex() as triangles. Pieces
 * are added in the order of the calls, and the vertices of triangle pieces in that same order.
 */
#include "graphics/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

Rect onWholePixels(const Rect& rect) {
    const Rect rounded = rect.rounded();
    // A hairline stays visible.
    return {rounded.x, rounded.y, std::max(1.0f, rounded.width), std::max(1.0f, rounded.height)};
}

Rect boundsOf(const std::vector<Vertex>& polygon) {
    const auto x = std::ranges::minmax(polygon, {}, [](const Vertex& corner) { return corner.position.x; });
    const auto y = std::ranges::minmax(polygon, {}, [](const Vertex& corner) { return corner.position.y; });
    return Rect::between({x.min.position.x, y.min.position.y}, {x.max.position.x, y.max.position.y});
}

// Fits the bitmap's pixels, y down, to the area, y up.
Transform fitting(const Bitmap& bitmap, const Rect& texels, const Rect& area) {
    // The size that the whole bitmap would have, as texels are fractions of it. If the right half
    // of a bitmap 200 wide fills an area 100 wide from x = 0, this is 200, pixel column 100 lands
    // at 0 and column 200 at 100.
    const Vec2 whole{area.width / texels.width, area.height / texels.height};
    return Transform::translation({area.x - texels.x * whole.x, area.top() + texels.y * whole.y}) *
           Transform::scaling({whole.x / bitmap.width, -whole.y / bitmap.height});
}

// Keeps the part of a convex polygon where one coordinate lies on the given side (1 or -1) of a limit.
void cutAt(const std::vector<Vertex>& polygon, float Vec2::*axis, float limit, float side,
           std::vector<Vertex>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        // Distance from the limit, positive on the side that is kept.
        const float fromDepth = (from.position.*axis - limit) * side;
        const float toDepth = (to.position.*axis - limit) * side;
        // A corner exactly on the limit is kept here and makes no crossing below, so it does not
        // appear twice.
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if (fromDepth * toDepth < 0) {
            // Depths of 30 and -10 give 0.75 of the way.
            const float share = fromDepth / (fromDepth - toDepth);
            Vertex crossing{lerp(from.position, to.position, share), from.color,
                            lerp(from.texel, to.texel, share)};
            // Set exactly, since interpolation may round to just outside the clip.
            crossing.position.*axis = limit;
            // Only alpha is blended; the rest of the colour is that of the first corner.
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
    // An empty clip is handled apart, because onWholePixels() would widen it to a pixel.
    clip = pixels.isEmpty() ? Rect{} : onWholePixels(pixels).intersection(whole);
}

void Canvas::drawQuad(const Transform& toPixels, const Rect& area, Color color,
                      const std::shared_ptr<Bitmap>& bitmap, const Rect& texels) {
    const Rect bounds = toPixels.apply(area);
    if (color.alpha == 0 || !shows(bounds)) {
        return;
    }
    // Not upright, so a rectangle of pixels cannot describe it.
    if (toPixels.b != 0 || toPixels.c != 0) {
        const auto corner = [&](float x, float y) {
            // Texels count down from the bitmap's top, hence 1 - y.
            return Vertex{toPixels.apply(area.at(x, y)), color, texels.at(x, 1 - y)};
        };
        addConvex({corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)}, bitmap);
    } else if (bitmap) {
        list.pieces.push_back(
            {bounds.intersection(clip), 0, bitmap, color, toPixels * fitting(*bitmap, texels, area)});
    } else if (const Rect filled = onWholePixels(bounds).intersection(clip); !filled.isEmpty()) {
        list.pieces.push_back({.area = filled, .color = color});
    }
}

void Canvas::drawPolygon(const Transform& toPixels, std::span<const Vec2> outline, Color color) {
    if (color.alpha == 0 || outline.size() < 3) {
        return;
    }
    // The index wraps round, so that the last edge leads back to the first point.
    const auto point = [&](std::size_t i) { return toPixels.apply(outline[i % outline.size()]); };
    float signedArea = 0;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        const Vec2 a = point(i) - point(0);
        const Vec2 b = point(i + 1) - point(0);
        signedArea += a.x * b.y - a.y * b.x;
        // A fan around point 0. It fits convex outlines; a notch that point 0 cannot see across
        // would be filled.
        addConvex({{point(0), color}, {point(i), color}, {point(i + 1), color}}, nullptr);
    }
    // A rim one pixel wide that fades outwards stands in for anti-aliasing.
    const Color clear = color.faded(0);
    // Without an area there is no telling inside from outside, so there is no rim.
    for (std::size_t i = 0; i < outline.size() && signedArea != 0; ++i) {
        const Vec2 from = point(i);
        const Vec2 to = point(i + 1);
        // Repeated points have no direction, and their length would divide by zero.
        if (const float length = (to - from).length(); length > 0) {
            // The sum's sign tells which way round the outline runs. When it is positive, an edge
            // from (0, 0) to (10, 0) gets the rim direction (0, -1); when negative, the opposite.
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
        // Each cut reads one buffer and fills the other, as cutAt() clears its target first. Four
        // cuts leave the result in polygon again.
        cutAt(polygon, &Vec2::x, clip.x, 1, cut);
        cutAt(cut, &Vec2::x, clip.right(), -1, polygon);
        cutAt(polygon, &Vec2::y, clip.y, 1, cut);
        cutAt(cut, &Vec2::y, clip.top(), -1, polygon);
        // SDL's software renderer knows a rectangle only by the diagonal from its top-left corner. As two
        // triangles, a large picture overflows its arithmetic and is read out of bounds.
        std::ranges::rotate(polygon, std::ranges::min_element(polygon, {}, [](const Vertex& corner) {
                                // With y down, the smallest x + y is the top-left corner, where
                                // the fan below then starts.
                                return corner.position.x + corner.position.y;
                            }));
    }
    // A shape wholly beyond one side of the clip has lost all its corners.
    if (polygon.size() < 3) {
        return;
    }
    // A fan over n corners has n - 2 triangles: a quad cut at all four corners has 8, which makes
    // 6 triangles and 18 vertices.
    list.pieces.push_back({boundsOf(polygon), 3 * static_cast<int>(polygon.size() - 2), bitmap});
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        list.vertices.insert(list.vertices.end(), {polygon[0], polygon[i], polygon[i + 1]});
    }
}

} // namespace engine
