// The frame clock, in seconds. Game time is real time multiplied by the scale; both move only when the world steps.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float Delta() { return delta; }
    static float RealDelta() { return realDelta; }
    // Since the start of the run.
    static double Now() { return now; }
    static double RealNow() { return realNow; }
    static std::int64_t Frame() { return frame; }

    // Takes effect with the next frame.
    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

private:
    friend class World;

    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline float scale = 1;
    static inline double now = 0;
    static inline double realNow = 0;
    static inline std::int64_t frame = 0;
};

}  // namespace engine
