// The pointer and the keys as the game sees them in this frame. A press and its release never fall in the same frame.
// A press that lands on a canvas is the canvas's, and so are the keys while a modal canvas shows or a field has focus.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// The left button is also the finger.
enum class MouseButton { Left, Right, Middle };

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, PageUp, PageDown, Home, End,
    Shift, Control, Alt,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    int fingerId = 0;
    // Screen pixels, and their change since the last frame.
    Vec2 position{};
    Vec2 delta{};
    float deltaTime = 0;
};

class Input {
public:
    // In screen pixels from the lower left.
    static Vec2 Pointer();
    static bool WasPressed(MouseButton button = MouseButton::Left);
    // From the frame of the press to the one before the release.
    static bool IsHeld(MouseButton button = MouseButton::Left);
    static bool WasReleased(MouseButton button = MouseButton::Left);
    // The press ended without a release: the window lost focus, or a modal canvas came up.
    static bool WasCanceled(MouseButton button = MouseButton::Left);
    // Notches turned away from the player in this frame.
    static float Wheel();
    // The left button as touch 0, from its press to its end.
    static std::vector<Touch> Touches();

    static bool WasPressed(Key key);
    static bool IsHeld(Key key);
    static bool WasReleased(Key key);

    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The host's side: what is fed here is delivered by the following frames, in order.
    static void FeedMove(Vec2 screenPoint);
    static void FeedButton(MouseButton button, bool isDown);
    static void FeedWheel(float notches);
    static void FeedKey(Key key, bool isDown);
    static void FeedText(std::string utf8);
    // Ends every press and lets go of every key.
    static void FeedCancel();
};

}  // namespace engine
