/*
 * Works out the rounding, mapping and colour arithmetic behind the geometry types. Transforms are
 * built from angles in degrees, composed right to left and inverted, and a rectangle goes through
 * one as its mapped middle plus new extents. Nothing here keeps state, so calls may come in any
 * order.
 */
#include "graphics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Adding 127 rounds to the nearest: 100 times 130 gives 13127 / 255 = 51, where plain division
// gives 50. A factor of 255 changes nothing.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

} // namespace

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Vec2 Vec2::rounded() const {
    // Edges often lie exactly on a half, where two ways of working one out must not round apart.
    constexpr float hair = 0.013f;
    // The shift also sends negative halves up: -2.5 becomes -2, where std::round alone gives -3.
    return {std::round(x + hair), std::round(y + hair)};
}

Vec2 polar(float distance, float degrees) {
    return Vec2{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * distance;
}

Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// Rounds the edges, not the size, so that neighbours sharing an edge still meet. An x of 0.6 with
// a width of 0.7 comes out with no width at all.
Rect Rect::rounded() const {
    const Vec2 corner = at(0, 0).rounded();
    const Vec2 extent = at(1, 1).rounded() - corner;
    return {corner.x, corner.y, extent.x, extent.y};
}

Transform Transform::rotation(float clockwiseDegrees) {
    const Vec2 xAxis = polar(1, -clockwiseDegrees);
    return {xAxis.x, xAxis.y, -xAxis.y, xAxis.x, 0, 0};
}

Transform Transform::skewX(float degrees) {
    return {1, 0, std::tan(toRadians(degrees)), 1, 0, 0};
}

// Absolute values keep the extents from cancelling or turning negative when the map turns or
// mirrors: 4 by 2 turned by 90 degrees becomes about 2 by 4.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 middle = apply(rect.centre());
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = a * d - b * c;
    // Refuses infinity, NaN and subnormal values as well as zero, since dividing by them gives no
    // usable map.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The shift has to be undone first: if x' = 2x + 10, then 16 goes back through 6 to 3.
    return linear * translation({-tx, -ty});
}

float Transform::magnification() const {
    return std::max(Vec2{a, b}.length(), Vec2{c, d}.length());
}

Transform operator*(const Transform& outer, const Transform& inner) {
    const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

Color Color::faded(float fraction) const {
    return {red, green, blue,
            static_cast<std::uint8_t>(std::lround(alpha * std::clamp(fraction, 0.0f, 1.0f)))};
}

Color operator*(Color a, Color b) {
    return {multiply(a.red, b.red), multiply(a.green, b.green), multiply(a.blue, b.blue),
            multiply(a.alpha, b.alpha)};
}

} // namespace engine
