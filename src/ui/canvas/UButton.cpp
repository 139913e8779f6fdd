/*
 * Turns pointer events into hover calls for derived buttons. OnWake registers a handler for each
 * of the four events and then runs Initialize; OnPointer runs every callback registered for the
 * event's kind and reports whether there was one.
 */
#include "ui/canvas/UButton.h"

void UButton::OnWake() {
    AddEvent(EventType::Enter, [this] { OnPointerEnter(); });
    AddEvent(EventType::Down, [this] { OnPointerDown(); });
    AddEvent(EventType::Up, [this] { OnPointerUp(); });
    AddEvent(EventType::Exit, [this] { OnPointerExit(); });
    Initialize();
}

void UButton::AddEvent(EventType eventType, std::function<void()> callback) {
    triggers.emplace_back(eventType, std::move(callback));
}

bool UButton::OnPointer(const engine::PointerEvent& event) {
    bool isTaken = false;
    // Walks a copy, since a callback that calls AddEvent could move the vector's storage during
    // the loop.
    for (const auto& [eventType, callback] : std::vector(triggers)) {
        if (eventType != event.kind) continue;
        callback();
        isTaken = true;
    }
    return isTaken;
}

void UButton::OnPointerEnter() {
    isIn = true;
    if (isDown) OnHoverOver();
}

void UButton::OnPointerDown() {
    isDown = true;
    OnHoverOver();
}

void UButton::OnPointerUp() {
    isDown = false;
    if (isIn) OnHoverOut();
}

void UButton::OnPointerExit() {
    isIn = false;
    if (isDown) OnHoverOut();
}
