// What an element id names: a node's transform (the node itself, whose pose it is) or one of its components. It holds
// both by Ref, so an element whose node or component has gone reads as gone instead of dangling.
#pragma once

#include "engine/Vocabulary.h"

namespace Qorx {

struct Target {
    Ref<Node> node;
    // Null for the transform.
    Ref<Component> component;
    bool isTransform = true;

    static Target TransformOf(Node& owner) { return {Ref<Node>(owner), {}, true}; }
    static Target Of(Component& part) { return {Ref<Node>(part.Owner()), Ref<Component>(part), false}; }

    // Throws when the node or the component has been destroyed since.
    Node& Owner() const;
    // The instance number: the node's for a transform.
    int InstanceId() const;
    // "Transform" for a transform, else the class name of the component.
    std::string TypeName() const;
    std::string FullTypeName() const;
};

}  // namespace Qorx
