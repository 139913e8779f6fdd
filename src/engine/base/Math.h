// Vectors, rectangles and the small numeric helpers. World units, x to the right, y upwards, angles in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

// The unit vector at an angle, counter-clockwise from the x axis.
inline Vec2 UnitVector(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 unit = UnitVector(degrees);
    return {v.x * unit.x - v.y * unit.y, v.x * unit.y + v.y * unit.x};
}

// The shortest turn from one angle to another, in [-180, 180].
inline float AngleBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

// An axis-aligned rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    void Enclose(Vec2 p) { Enclose(Rect{p, p}); }
    void Enclose(const Rect& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y)};
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }

    bool operator==(const Rect&) const = default;
};

// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Align {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace Align

}  // namespace engine
