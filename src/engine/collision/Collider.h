// The base of the shapes that Collision can find. Only live colliders take part.
#pragma once

#include "engine/world/Node.h"

namespace engine {

class Collider : public Component {
public:
    // In the node's local space.
    Vec3 center{0};

    // A collider is a HitCircle or a HitBox.
    virtual bool IsCircle() const { return false; }
    virtual Rect Bounds() const = 0;
    // Whether it touches a circle in the world; a radius of 0 tests a point.
    virtual bool Touches(Vec2 point, float radius) const = 0;
    // The world z of the side that faces the camera.
    virtual float FrontZ() const { return Owner().LocalToWorld(center).z; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Its place in the list of live colliders.
    std::size_t listIndex = 0;
};

}  // namespace engine
