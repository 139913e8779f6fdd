// Turns the host's events into one state per frame. A frame takes events up to the first that would change a button or
// key a second time, or move the pointer away from where a button has just changed.
#pragma once

#include <array>
#include <deque>
#include <variant>

#include "engine/input/Input.h"

namespace engine {

class InputQueue {
public:
    struct Switch {
        bool isHeld = false;
        bool wasPressed = false;
        bool wasReleased = false;
        bool wasCanceled = false;
        // The game does not see this press, from its start to its end.
        bool isTaken = false;

        bool HasChanged() const { return wasPressed || wasReleased || wasCanceled; }
    };

    struct Move {
        Vec2 to;
    };
    struct ButtonChange {
        MouseButton button;
        bool isDown;
    };
    struct KeyChange {
        Key key;
        bool isDown;
    };
    struct WheelTurn {
        float notches;
    };
    struct Cancel {};
    using Happening = std::variant<Move, ButtonChange, KeyChange, WheelTurn, Cancel, std::string>;

    void Push(Happening happening) { waiting.push_back(std::move(happening)); }
    void BeginFrame();
    // Ends the presses that the game holds.
    void CancelButtons();

    Switch& operator[](MouseButton button) { return buttons[static_cast<std::size_t>(button)]; }
    Switch& operator[](Key key) { return keys[static_cast<std::size_t>(key)]; }

    std::array<Switch, static_cast<std::size_t>(MouseButton::Middle) + 1> buttons;
    std::array<Switch, static_cast<std::size_t>(Key::Alt) + 1> keys;
    Vec2 pointer{};
    Vec2 pointerDelta{};
    float wheel = 0;
    std::string typed;
    bool isMultiTouchEnabled = true;

private:
    // Each answers false when the happening has to wait for the next frame.
    bool Apply(const Move& move);
    bool Apply(const ButtonChange& change) { return Flip((*this)[change.button], change.isDown); }
    bool Apply(const KeyChange& change);
    bool Apply(const WheelTurn& turn);
    bool Apply(Cancel);
    bool Apply(const std::string& text);
    static bool Flip(Switch& state, bool isDown);

    std::deque<Happening> waiting;
};

}  // namespace engine
