#pragma once

#include "scene/Node.h"

namespace engine {

// An upright rectangle of flat colour. Its box is the rectangle.
class Box : public Node {
public:
    Box(const Rect& area, Color color);

private:
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) override;

    Color color;
};

// Polygons, circles and lines of flat colour with smooth edges, drawn round the node's position in the order
// given.
class Shape : public Node {
public:
    // The first point must see all the others, as in any convex polygon or a sector that starts at its
    // centre.
    void addPolygon(std::vector<Vec2> outline, Color color);
    // Angles are degrees counterclockwise from the x axis.
    void addSector(Vec2 centre, float radius, float fromAngle, float toAngle, Color color);
    void addCircle(Vec2 centre, float radius, Color color);
    // With round ends.
    void addLine(Vec2 from, Vec2 to, float width, Color color);
    void clear() { polygons.clear(); }

private:
    struct Polygon {
        std::vector<Vec2> outline;
        Color color;
    };

    void draw(Canvas& canvas, const Transform& toPixels, float opacity) override;

    std::vector<Polygon> polygons;
};

} // namespace engine
