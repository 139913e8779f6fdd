#pragma once

#include "engine/Vocabulary.h"

namespace Tarnwell {

// Changes single coordinates of a node's local pose.
class TransformExt {
public:
    static void SetLocalPositionX(Node& tr, float x) { tr.SetLocalX(x); }
    static void SetLocalPositionY(Node& tr, float y) { tr.SetLocalY(y); }
    static void SetLocalPositionZ(Node& tr, float z) { tr.SetLocalZ(z); }
    static void AddLocalPositionX(Node& tr, float x) { tr.SetLocalX(tr.LocalPosition().x + x); }
    static void AddLocalPositionY(Node& tr, float y) { tr.SetLocalY(tr.LocalPosition().y + y); }
    static void AddLocalPositionZ(Node& tr, float z) { tr.SetLocalZ(tr.LocalPosition().z + z); }
    static void SetLocalPositionXY(Node& tr, float x, float y) { tr.SetLocalXY({x, y}); }
    static void SetLocalScaleXY(Node& tr, float x, float y) { tr.SetLocalScale({x, y, tr.LocalScale().z}); }

    // Null when there is no such child, or it has no such component.
    template <class T>
    static T* GetChildComponentNamed(const Node& parent, std::string_view path) {
        const Node* child = parent.FindChild(path);
        return child ? child->Find<T>() : nullptr;
    }
};

}  // namespace Tarnwell
