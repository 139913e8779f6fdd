/*
 * Fires down when a press lands on its box, and up once the pointer is let go, wherever that is.
 */
#include "ui/touch/Kit2dButton.h"

void Kit2dButton::OnFrame() {
    const Camera* camera = viewCamera ? viewCamera.Get() : Camera::Main();
    if (!camera) return;
    if (Input::WasPressed() && Owner().Get<HitBox>().Touches(camera->ScreenToWorld(Input::Pointer()), 0)) {
        isDown = true;
        ButtonDownEvent();
    } else if (isDown && !Input::IsHeld()) {
        isDown = false;
        ButtonUpEvent();
    }
}
