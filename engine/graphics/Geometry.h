#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }

    float length() const;
    Vec2 rounded() const;
};

// The point at a distance from the origin, the angle in degrees counterclockwise from the x axis.
Vec2 polar(float distance, float degrees);
// Exactly `to` when the progress is 1.
Vec2 lerp(Vec2 from, Vec2 to, float progress);

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;

    // The point at these fractions of the width and the height.
    constexpr Vec2 at(float x, float y) const { return {x * width, y * height}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    // With these opposite corners.
    static constexpr Rect between(Vec2 a, Vec2 b) {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    // The point at these fractions of the width and the height.
    constexpr Vec2 at(float alongX, float alongY) const { return Vec2{x, y} + size().at(alongX, alongY); }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
    }
    // Each edge at the nearest whole number.
    Rect rounded() const;
};

// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    static Transform rotation(float clockwiseDegrees);
    static Transform skewX(float degrees);

    constexpr Vec2 apply(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // The smallest upright rectangle round the mapped one.
    Rect apply(const Rect& rect) const;
    // Nothing when the map flattens the plane.
    std::optional<Transform> inverse() const;
    // By how much lengths grow along the axis that grows more.
    float magnification() const;

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
    // First `inner`, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Color, Color) = default;

    // The same colour with its alpha multiplied by a fraction.
    Color faded(float fraction) const;
    friend Color operator*(Color a, Color b);
};

// Anchor points, as fractions of a node's size.
namespace anchor {
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 left{0, 0.5f};
constexpr Vec2 right{1, 0.5f};
constexpr Vec2 top{0.5f, 1};
constexpr Vec2 bottom{0.5f, 0};
constexpr Vec2 topLeft{0, 1};
constexpr Vec2 topRight{1, 1};
constexpr Vec2 bottomLeft{0, 0};
constexpr Vec2 bottomRight{1, 0};
} // namespace anchor

} // namespace engine
