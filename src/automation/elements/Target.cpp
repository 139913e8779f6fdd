/*
 * Puts every read of an element behind Owner(), which throws once its node or component has gone.
 */
#include "automation/elements/Target.h"

namespace Qorx {

namespace {
constexpr const char* kTransformName = "Transform";
constexpr const char* kTransformFullName = "engine.Transform";
}  // namespace

Node& Target::Owner() const {
    // A default Target has no node and throws too. The component is tested only when the element
    // is not a transform.
    if (!node || (!isTransform && !component)) throw engine::Error("The element is no longer in the scene");
    return *node;
}

int Target::InstanceId() const {
    Owner();
    return isTransform ? node->Id() : component->Id();
}

std::string Target::TypeName() const {
    Owner();
    return isTransform ? kTransformName : component->Class().name;
}

std::string Target::FullTypeName() const {
    Owner();
    return isTransform ? kTransformFullName : component->Class().fullName;
}

}  // namespace Qorx
