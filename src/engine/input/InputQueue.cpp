/*
 * BeginFrame clears what lasted one frame, then applies waiting events until one refuses. The
 * refused event stays at the front and is tried first in the next frame, so the order of events
 * never changes.
 */
#include "engine/input/InputQueue.h"

namespace engine {
namespace {

void CancelIfHeld(InputQueue::Switch& state) {
    // The switch is no longer held, so Flip ignores the real release when it comes later.
    if (state.isHeld) state = {.wasCanceled = true, .isTaken = state.isTaken};
}

}  // namespace

void InputQueue::BeginFrame() {
    // isTaken outlasts isHeld by one frame, which hides the release of a taken press too.
    const auto age = [](Switch& state) { state = {.isHeld = state.isHeld, .isTaken = state.isTaken && state.isHeld}; };
    std::ranges::for_each(buttons, age);
    std::ranges::for_each(keys, age);
    pointerDelta = {};
    wheel = 0;
    typed.clear();
    while (!waiting.empty() &&
           std::visit([this](const auto& happening) { return Apply(happening); }, waiting.front())) {
        waiting.pop_front();
    }
}

void InputQueue::CancelButtons() {
    for (Switch& button : buttons) {
        if (!button.isTaken && !button.wasPressed) CancelIfHeld(button);
    }
}

bool InputQueue::Flip(Switch& state, bool isDown) {
    // Repeats change nothing but must answer true, or they would block the queue.
    if (state.isHeld == isDown) return true;
    if (state.HasChanged()) return false;
    state.isHeld = state.wasPressed = isDown;
    state.wasReleased = !isDown;
    return true;
}

bool InputQueue::Apply(const Move& move) {
    // After a press at (10, 10), a move to (20, 10) waits a frame, so the press is read where it
    // happened.
    if (move.to != pointer && std::ranges::any_of(buttons, &Switch::HasChanged)) return false;
    pointerDelta += move.to - pointer;
    pointer = move.to;
    return true;
}

// Typing and the keys that edit or end it never share a frame, so that their order is kept.
bool InputQueue::Apply(const KeyChange& change) {
    // The test must come first, because Flip changes the switch.
    return typed.empty() && Flip((*this)[change.key], change.isDown);
}

bool InputQueue::Apply(const std::string& text) {
    if ((*this)[Key::Backspace].wasPressed || (*this)[Key::Enter].wasPressed || (*this)[Key::Tab].wasPressed)
        return false;
    typed += text;
    return true;
}

bool InputQueue::Apply(const WheelTurn& turn) {
    wheel += turn.notches;
    return true;
}

bool InputQueue::Apply(Cancel) {
    if (std::ranges::any_of(buttons, &Switch::HasChanged)) return false;
    std::ranges::for_each(buttons, CancelIfHeld);
    std::ranges::for_each(keys, CancelIfHeld);
    return true;
}

}  // namespace engine
