#include "engine/base/Random.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int low, int high) {
    // An empty range returns before Next(), so it uses up no draw.
    if (high <= low) return low;
    // Widened first, as the difference may not fit an int: -2,000,000,000 to 2,000,000,000 is
    // 4,000,000,000 wide.
    const auto width = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % width));
}

float RandomStream::Range(float low, float high) {
    constexpr int kMantissaBits = 24;
    // The top 24 bits fit a float exactly, and dividing by the largest of them lets the fraction
    // reach 1.
    const float fraction = static_cast<float>(Next() >> (64 - kMantissaBits)) / ((1 << kMantissaBits) - 1);
    return low + (high - low) * fraction;
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
