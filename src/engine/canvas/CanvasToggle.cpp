/*
 * Switches a toggle on a click and, when it goes on, switches off the others of its group, which
 * raise their events before its own.
 */
#include "engine/canvas/CanvasToggle.h"

namespace engine {

void CanvasToggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnSilently(on);
    onChanged(on);
}

void CanvasToggle::SetOnSilently(bool on) {
    isOn = on;
    if (mark) mark->SetActive(on);
    if (!on || !group) return;
    for (CanvasToggle* other : group->Owner().FindAllBelow<CanvasToggle>(Search::InactiveToo)) {
        // Goes through SetOn so that the others report their change even when this toggle is set
        // silently; with false they return before this loop.
        if (other != this && other->group == group) other->SetOn(false);
    }
}

bool CanvasToggle::OnPointer(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Click && isInteractable) SetOn(!isOn || group);
    return event.kind == PointerEvent::Kind::Down || event.kind == PointerEvent::Kind::Click;
}

void CanvasToggle::Describe(ClassTable& table) const {
    table.Property("IsOn", &CanvasToggle::IsOn);
}

}  // namespace engine
