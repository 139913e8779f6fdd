/*
 * Stands between the game, the host and the world's InputQueue. Questions about buttons and keys
 * go through Seen, which hides presses that are taken, while the pointer and the wheel are read
 * directly. The Feed functions only queue, so what they are given shows after a later BeginFrame
 * of the queue.
 */
#include "engine/input/Input.h"

#include "engine/world/Time.h"
#include "engine/world/WorldState.h"

namespace engine {
namespace {

InputQueue& Queue() {
    return World::Get().State().input;
}

template <class Which>
InputQueue::Switch Seen(Which which) {
    const InputQueue::Switch& state = Queue()[which];
    // A taken switch reads as one at rest, so the game gets neither its press nor its release.
    return state.isTaken ? InputQueue::Switch() : state;
}

}  // namespace

Vec2 Input::Pointer() {
    return Queue().pointer;
}
bool Input::WasPressed(MouseButton button) {
    return Seen(button).wasPressed;
}
bool Input::IsHeld(MouseButton button) {
    return Seen(button).isHeld;
}
bool Input::WasReleased(MouseButton button) {
    return Seen(button).wasReleased;
}
bool Input::WasCanceled(MouseButton button) {
    return Seen(button).wasCanceled;
}
float Input::Wheel() {
    return Queue().wheel;
}

std::vector<Touch> Input::Touches() {
    const InputQueue::Switch finger = Seen(MouseButton::Left);
    // In the frame in which a press ends isHeld is already false, and HasChanged lets that last
    // touch through.
    if (!finger.isHeld && !finger.HasChanged()) return {};
    // Movement that led up to the press is not part of the touch.
    const Vec2 delta = finger.wasPressed ? Vec2(0) : Queue().pointerDelta;
    TouchPhase phase = delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    if (finger.wasPressed) phase = TouchPhase::Began;
    // Later assignments win: a finger that moved 5 pixels and lifted in one frame reports Ended,
    // with its delta kept.
    if (finger.wasReleased) phase = TouchPhase::Ended;
    if (finger.wasCanceled) phase = TouchPhase::Canceled;
    return {{.phase = phase, .position = Pointer(), .delta = delta, .deltaTime = Time::RealDelta()}};
}

bool Input::WasPressed(Key key) {
    return Seen(key).wasPressed;
}
bool Input::IsHeld(Key key) {
    return Seen(key).isHeld;
}
bool Input::WasReleased(Key key) {
    return Seen(key).wasReleased;
}

bool Input::IsMultiTouchEnabled() {
    return Queue().isMultiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    Queue().isMultiTouchEnabled = enabled;
}

void Input::FeedMove(Vec2 screenPoint) {
    Queue().Push(InputQueue::Move{screenPoint});
}
void Input::FeedButton(MouseButton button, bool isDown) {
    Queue().Push(InputQueue::ButtonChange{button, isDown});
}
void Input::FeedWheel(float notches) {
    Queue().Push(InputQueue::WheelTurn{notches});
}
void Input::FeedKey(Key key, bool isDown) {
    Queue().Push(InputQueue::KeyChange{key, isDown});
}
void Input::FeedText(std::string utf8) {
    Queue().Push(std::move(utf8));
}
void Input::FeedCancel() {
    // Takes its turn in the queue, so a button press fed just before it is still seen for one
    // frame.
    Queue().Push(InputQueue::Cancel{});
}

}  // namespace engine
