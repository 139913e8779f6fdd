// Confines what its node's subtree draws, and where that can be touched, to a rectangle (its bounds, when turned).
#pragma once

#include "engine/world/Node.h"

namespace engine {

class ClipArea : public Component {
public:
    explicit ClipArea(const Rect& area = {}) : area(area) { role = Role::Clip; }

    virtual Rect WorldArea() const { return Owner().ToWorld().Map(area); }
    // Whether no enabled clip area at or above the node cuts the world point off.
    static bool Admits(const Node& node, Vec2 point);

    // In the node's local space.
    Rect area;
};

}  // namespace engine
