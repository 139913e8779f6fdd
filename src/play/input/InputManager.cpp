/*
 * Each frame the first touch becomes press, hold, drag and release events; buttonDown lets a hold
 * or release count only after an accepted press.
 */
#include "play/input/InputManager.h"

void InputManager::OnFrame() {
    if (Time::Scale() <= 0) return;
    if (const auto touches = Input::Touches(); !touches.empty()) FollowTouch(Vec3(touches.front().position, 0));

    if (Input::WasReleased(Key::Escape) && Time::Now() - timeEscape > timeEscapeInterval) {
        ResetAndroidEscapeKeyState();
        onEscape();
    }
}

void InputManager::FollowTouch(Vec3 position) {
    const Vec3 lastPosition = mousePosition;
    if (Input::WasCanceled()) buttonDown = false;
    if (Input::WasPressed() && !buttonDown) {
        buttonDown = true;
        mousePosition = position;
        onMouseDown(position);
    }
    if (Input::WasReleased() && buttonDown) {
        buttonDown = false;
        mousePosition = position;
        onMouseUp(position);
    }
    if (Input::IsHeld() && buttonDown) {
        // The hold event reports the position of the frame before, the drag event the new one, and
        // a finger at rest raises no drag.
        onMousePress(std::exchange(mousePosition, position));
        if (position != lastPosition) onMouseDrag(position);
    }
}
