/*
 * Holds the stereo frame type and the few level and time helpers that work on whole sounds at one
 * fixed sample rate.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;

    // Takes the louder side, so normalising by it scales both sides alike and keeps the balance.
    float Peak() const { return std::max(std::abs(left), std::abs(right)); }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame& operator+=(const Frame& other) { return *this = {left + other.left, right + other.right}; }
};

// Stereo sound, with full scale at 1.
using Audio = std::vector<Frame>;

// Rounds to the nearest frame: 0.0005 s is 22.05 frames and gives 22. The time must not be
// negative, as the result is unsigned.
inline size_t FrameAt(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline float PeakOf(const Audio& audio) {
    float peak = 0;
    for (const Frame& frame : audio) peak = std::max(peak, frame.Peak());
    return peak;
}

// Leaves silence as it is.
inline void Normalise(Audio& audio, double peak) {
    const float found = PeakOf(audio);
    if (found == 0) return;
    for (Frame& frame : audio) frame = frame * static_cast<float>(peak / found);
}

}  // namespace bake
