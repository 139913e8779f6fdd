#pragma once

#include "core/toolkit/SingletonComponent.h"

// Turns the first touch and the back key into program-wide events, for code outside the touch UI. Positions are screen
// pixels. Nothing is raised while game time stands still.
class InputManager : public SingletonComponent<InputManager> {
public:
    static inline Event<Vec3> onMouseDown;
    static inline Event<Vec3> onMouseUp;
    static inline Event<Vec3> onMousePress;
    static inline Event<Vec3> onMouseDrag;
    static inline Event<> onEscape;
    // The least time between two accepted presses of the back key, in seconds.
    static inline float timeEscapeInterval = 0.6f;

    // Ignores the back key for that long from now.
    void ResetAndroidEscapeKeyState() { timeEscape = Time::Now(); }

private:
    void OnFrame() override;
    void FollowTouch(Vec3 position);

    bool buttonDown = false;
    Vec3 mousePosition{0};
    double timeEscape = 0;
};
