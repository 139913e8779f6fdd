// The one wall clock. It follows the system's clock, from a chosen start if need be, or is simulated and then moves
// only with the frames.
#pragma once

#include "engine/base/DateTime.h"

namespace engine {

class Clock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    // Local time minus UTC.
    static TimeSpan UtcOffset();

    // Jumps to a local time and runs on from there.
    static void Set(DateTime local);
    static void Simulate(DateTime local, TimeSpan utcOffset);
    // Called once a frame; only a simulated clock heeds it.
    static void Tick(double seconds);
};

}  // namespace engine
