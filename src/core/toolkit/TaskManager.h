#pragma once

#include <functional>

#include "engine/Vocabulary.h"

// Runs routines and delayed actions for code that is not a component, on a host that survives stage loads. The host is
// made on first use; once it is destroyed or disabled, nothing starts.
class TaskManager {
public:
    using Action = std::function<void()>;

    // The first step runs inside the call. The handle is empty when nothing was started.
    static RoutineHandle StartRoutine(Routine coR);
    // With a count of 0 the action runs at once.
    static void DoNextFrame(Action act, int yieldCount = 1);
    // In game time.
    static void DoSecondsAfter(Action act, float sec);
    // Runs the action at the start of the next frame. Any thread may call it.
    static void ExecuteOnMainThread(Action act);
};
