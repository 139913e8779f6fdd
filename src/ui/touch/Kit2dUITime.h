// The interface's clock: real time, so that controls move whatever the game's time scale.
#pragma once

#include <functional>

#include "engine/Vocabulary.h"

class Kit2dUITime {
public:
    static float DeltaTime() { return Time::RealDelta(); }

    // Reports the share of `seconds` that has passed, at once and in every frame, ending with exactly 1.
    static Routine CoRamp(float seconds, std::function<void(float)> report) {
        for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
            report(elapsed / seconds);
            co_await NextFrame();
        }
        report(1);
    }
};
