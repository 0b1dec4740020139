/*
 * Provides copyable values and functions that depend on nothing but their arguments, so there is
 * no shared state. Angles go in and come out in degrees and are turned into radians inside. Lerp
 * and InverseLerp in math keep their factor within 0..1, while the Lerp of Vec2 and of Color does
 * not and runs on past its ends.
 */
#pragma once
// Small value types shared by every engine module: 2D vectors, colours, rectangles and
// the handful of scalar helpers gameplay code reaches for.
#include <algorithm>
#include <cmath>

namespace eng {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares the floats exactly; math::Approximately is the tolerant test for a scalar.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Spares the square root: to test a reach of 5, compare with 25.
    constexpr float SqrLength() const { return x * x + y * y; }
    // A zero vector stays zero instead of turning into NaN.
    Vec2 Normalized() const {
        float len = Length();
        // Vectors no longer than 1e-6 count as zero too.
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Counter-clockwise rotation by degrees (the view axis points at the viewer).
    Vec2 Rotated(float degrees) const {
        // (1, 0) by 90 degrees has c = 0 and s = 1 and becomes (0, 1), up to rounding.
        float r = degrees * Deg2Rad, c = std::cos(r), s = std::sin(r);
        return {x * c - y * s, x * s + y * c};
    }
    // Signed angle in degrees from a to b, in (-180, 180].
    static float SignedAngle(Vec2 a, Vec2 b) {
        // atan2 takes the cross and the dot product, so neither vector needs unit length: (2, 0)
        // to (0, 3) gives atan2(6, 0), which is 90 degrees, and the other way round gives -90.
        return std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)) * Rad2Deg;
    }
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float ar, float ag, float ab, float aa = 1) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel: white changes nothing, and the results are not clamped.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB or 0xRRGGBBAA written as a hex literal.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

// Axis-aligned rectangle by centre and half extents, in world units.
struct Bounds {
    Vec2 center;
    Vec2 extents;
    // Centre (2, 3) with extents (1, 2) spans (1, 1) to (3, 5), so the size is (2, 4).
    constexpr Vec2 Min() const { return center - extents; }
    constexpr Vec2 Max() const { return center + extents; }
    constexpr Vec2 Size() const { return extents * 2; }
    constexpr bool Contains(Vec2 p) const {
        // Points on the edge count as inside.
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
};

namespace math {
inline constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Lerp(10, 20, 1.5) stops at 20, where LerpUnclamped gives 25.
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float InverseLerp(float a, float b, float v) {
    // Equal ends give 0 instead of a division by zero. The range may run downwards: (10, 0, 2.5)
    // gives -7.5 / -10 = 0.75.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshoot: from 0 to 10 in steps of 3 gives 3, 6, 9, 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, 0.001 near 1000, and does not fall below 1e-6
    // near zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace math

}  // namespace eng
