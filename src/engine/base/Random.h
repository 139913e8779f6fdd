// The game's one seedable generator. Its draws are the same on every platform.
#pragma once

#include <cstdint>

namespace engine {

// A generator of one's own, for decoration that must not disturb the game's draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    // In [low, high); `low` when the range is empty.
    int Range(int low, int high);
    // In [low, high].
    float Range(float low, float high);

private:
    std::uint64_t state;
};

class Random {
public:
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
    static int Range(int low, int high) { return Stream().Range(low, high); }
    static float Range(float low, float high) { return Stream().Range(low, high); }
    static RandomStream& Stream();
};

}  // namespace engine
