// Which nodes of the canvases the pointer and the keys are with.
#pragma once

#include "engine/world/Node.h"

namespace engine {

struct CanvasFocus {
    Ref<Node> selected;
    Ref<Node> hovered;
    // Of the press in progress: the image that was hit, and the nodes that took the press and the drag.
    Ref<Node> hit;
    Ref<Node> pressed;
    Ref<Node> dragged;
    Vec2 pressPosition{};
};

}  // namespace engine
