/*
 * Draws flat colour, either as one quad or as a list of polygons. Round forms are turned into
 * outlines of short chords when they are added, in the node's own units, so drawing only hands the
 * stored outlines to the canvas. A circle is built as a line and a line as two arcs, so both end
 * up in addPolygon.
 */
#include "scene/Shape.h"

#include "graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

void appendArc(std::vector<Vec2>& outline, Vec2 centre, float radius, float fromAngle, float toAngle) {
    // So that no chord strays from the arc by more than a quarter of a unit.
    const float degreesPerSegment = 80 / std::sqrt(std::max(radius, 1.0f));
    // A quarter circle of radius 100 has 8 degrees to a segment, so 1 + 11 = 12 segments. The
    // added 1 also keeps the division below from meeting zero.
    const int segments = 1 + static_cast<int>(std::abs(toAngle - fromAngle) / degreesPerSegment);
    for (int i = 0; i <= segments; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(segments);
        outline.push_back(centre + polar(radius, std::lerp(fromAngle, toAngle, share)));
    }
}

} // namespace

Box::Box(const Rect& area, Color color) : Node(area.size()), color(color) {
    setPosition(area.at(0, 0));
}

void Box::draw(Canvas& canvas, const Transform& toPixels, float opacity) {
    canvas.drawQuad(toPixels, Rect::of(getSize()), color.faded(opacity));
}

void Shape::addPolygon(std::vector<Vec2> outline, Color color) {
    polygons.push_back({std::move(outline), color});
}

void Shape::addSector(Vec2 centre, float radius, float fromAngle, float toAngle, Color color) {
    // The centre goes first, so that a sector wider than 180 degrees, which is not convex, still
    // meets addPolygon's rule.
    std::vector<Vec2> outline{centre};
    appendArc(outline, centre, radius, fromAngle, toAngle);
    addPolygon(std::move(outline), color);
}

void Shape::addCircle(Vec2 centre, float radius, Color color) {
    // With both ends in one place atan2 gives 0, and the two half-turns close into a full circle.
    addLine(centre, centre, 2 * radius, color);
}

void Shape::addLine(Vec2 from, Vec2 to, float width, Color color) {
    const float heading = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    std::vector<Vec2> outline;
    // A half-turn round each end; the straight sides arise where one arc's last point joins the
    // other's first.
    appendArc(outline, to, width / 2, heading - 90, heading + 90);
    appendArc(outline, from, width / 2, heading + 90, heading + 270);
    addPolygon(std::move(outline), color);
}

void Shape::draw(Canvas& canvas, const Transform& toPixels, float opacity) {
    for (const Polygon& polygon : polygons) {
        canvas.drawPolygon(toPixels, polygon.outline, polygon.color.faded(opacity));
    }
}

} // namespace engine
