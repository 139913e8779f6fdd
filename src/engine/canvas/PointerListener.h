// The interface of components that react to the pointer on a canvas.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct PointerEvent {
    // Navigate is a step of the selection, not a motion of the pointer.
    enum class Kind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel, Navigate };

    Kind kind = Kind::Click;
    // Screen pixels.
    Vec2 position{};
    Vec2 pressPosition{};
    // The motion in this frame; for Wheel, y is the notches.
    Vec2 delta{};
};

class PointerListener {
public:
    virtual ~PointerListener() = default;

    // Down, BeginDrag, Wheel and Enter go up the tree until a listener answers true. That node then gets what follows:
    // Up and Click, Drag and EndDrag, Exit. A drag that somebody takes ends the press without a click.
    virtual bool OnPointer(const PointerEvent& event) = 0;
};

}  // namespace engine
