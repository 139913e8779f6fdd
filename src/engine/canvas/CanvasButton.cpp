/*
 * Scales its node down while pressed and raises onClick. It takes Down, Up and Click even when not
 * interactable, so they do not climb to an ancestor.
 */
#include "engine/canvas/CanvasButton.h"

namespace engine {

bool CanvasButton::OnPointer(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down: ShowPressed(isInteractable); return true;
        case PointerEvent::Kind::Up: ShowPressed(false); return true;
        case PointerEvent::Kind::Click:
            if (isInteractable) onClick();
            return true;
        default: return false;
    }
}

void CanvasButton::OnDisable() {
    ShowPressed(false);
}

void CanvasButton::ShowPressed(bool pressed) {
    constexpr float kPressedScale = 0.95f;
    // Writes the scale on a change of state alone, so a stray Up leaves it be.
    if (std::exchange(isPressed, pressed) != pressed) Owner().SetLocalScale(pressed ? kPressedScale : 1);
}

}  // namespace engine
