// Routes the pointer and the keys to the canvases, and keeps the selected object.
#pragma once

#include "engine/canvas/PointerListener.h"
#include "engine/world/Node.h"

namespace engine {

class CanvasInput {
public:
    // The node of the topmost image that catches the pointer at a screen point.
    static Node* NodeAt(Vec2 screenPoint);

    // Hands an event to the live listeners of one node; true when one took it.
    static bool Deliver(Node& node, const PointerEvent& event);
    // The same for the node and then its ancestors; gives the one that took it.
    static Node* DeliverUpwards(Node* node, const PointerEvent& event);

    // The node that took the last press, while it is active.
    static Node* Selected();
    static void Select(Node* node);

private:
    friend class World;
    static void Process();
};

}  // namespace engine
