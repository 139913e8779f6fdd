// A node's placement: a linear map of the plane, a shift, and a scale of depth.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    float zScale = 1;
    Vec3 origin{};

    Vec2 Turn(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Map(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    Vec3 Map(Vec3 p) const { return {Map(Vec2(p.x, p.y)), origin.z + zScale * p.z}; }
    // The bounds of the mapped rectangle.
    Rect Map(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Map(rect.Center()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // What a collapsed axis has lost reads as 0.
    Vec3 Unmap(Vec3 p) const {
        const Vec3 d = p - origin;
        const float determinant = Determinant();
        const float z = zScale != 0 ? d.z / zScale : 0;
        if (determinant == 0) return {0, 0, z};
        return {(d.x * yAxis.y - d.y * yAxis.x) / determinant, (d.y * xAxis.x - d.x * xAxis.y) / determinant, z};
    }

    Affine operator*(const Affine& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), zScale * inner.zScale, Map(inner.origin)};
    }
};

}  // namespace engine
