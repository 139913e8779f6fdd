/*
 * Climbs from the node towards its root and stops at the first enabled clip area that excludes the
 * point.
 */
#include "engine/draw/ClipArea.h"

namespace engine {

bool ClipArea::Admits(const Node& node, Vec2 point) {
    const auto* clip = node.Find<ClipArea>();
    if (clip && clip->IsEnabled() && !clip->WorldArea().Contains(point)) return false;
    return !node.Parent() || Admits(*node.Parent(), point);
}

}  // namespace engine
