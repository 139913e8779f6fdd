// A circle that moves and scales with its node. When it begins to touch a wall, its node's components get OnContact.
#pragma once

#include <vector>

#include "engine/collision/Collider.h"

namespace engine {

class HitCircle : public Collider {
public:
    explicit HitCircle(float radius = 0.5f) : radius(radius) {}

    float radius;

    Vec2 WorldCenter() const { return Owner().LocalToWorld(center); }
    float WorldRadius() const;
    bool IsCircle() const override { return true; }
    Rect Bounds() const override { return Rect::Around(WorldCenter(), Vec2(2 * WorldRadius())); }
    bool Touches(Vec2 point, float otherRadius) const override {
        return glm::distance(point, WorldCenter()) <= WorldRadius() + otherRadius;
    }

protected:
    void OnDisable() override;

private:
    friend class Collision;
    std::vector<int> touchedWalls;
};

}  // namespace engine
