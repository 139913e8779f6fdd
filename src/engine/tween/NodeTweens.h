// The tweens of a node's pose, as `node.Tween()` offers them. Each takes the end value and the seconds.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Node;

class NodeTweens {
public:
    explicit NodeTweens(Node& node) : node(node) {}

    Tween Position(Vec3 to, float seconds) const;
    Tween X(float to, float seconds) const;
    Tween Y(float to, float seconds) const;
    Tween LocalPosition(Vec3 to, float seconds) const;
    Tween LocalXY(Vec2 to, float seconds) const;
    Tween LocalX(float to, float seconds) const;
    Tween LocalY(float to, float seconds) const;

    Tween Scale(Vec3 to, float seconds) const;
    // Scales x and y; z, and with it the children's depth order, stays.
    Tween Scale(float to, float seconds) const;

    // Local, about z, the shortest way unless By() or FullTurns() is given.
    Tween Rotation(float degrees, float seconds) const;
    Tween Euler(Vec3 degrees, float seconds) const;

    // At an even speed along a smooth curve from where the node is through the points in order.
    Tween Path(std::vector<Vec3> points, float seconds) const;
    Tween LocalPath(std::vector<Vec3> points, float seconds) const;

    Tween Opacity(float to, float seconds) const;

private:
    Node& node;
};

}  // namespace engine
