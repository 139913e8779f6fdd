// A box that moves, turns and scales with its node: a touch area, or a wall.
#pragma once

#include "engine/collision/Collider.h"

namespace engine {

class HitBox : public Collider {
public:
    explicit HitBox(Vec2 area = {1, 1}) : size(area, 0) {}

    // Half of the z size lies in front of the centre.
    Vec3 size;
    // Circles that begin to touch a wall get OnContact.
    bool isWall = false;

    Rect Bounds() const override { return Owner().ToWorld().Map(Rect::Around(center, size)); }
    bool Touches(Vec2 point, float radius) const override;
    float FrontZ() const override { return Collider::FrontZ() - std::abs(size.z * Owner().ToWorld().zScale) / 2; }
};

}  // namespace engine
