#pragma once

#include <cstdint>

namespace Tarnwell {

// A small linear congruential generator whose sequence is the same on every platform. Draws are 0 to 32767.
class MSRandom {
public:
    // Seeded with the Unix time in seconds.
    MSRandom();
    explicit MSRandom(std::int64_t _seed) : seed(_seed) {}

    int Next();
    // In [0, max), or the plain draw when `max` is 0.
    int Next(int max);
    // In [min, max), or `min` when the two are equal. Always advances the generator.
    int Next(int min, int max);
    std::int64_t RandomTable();

private:
    std::int64_t seed;
};

}  // namespace Tarnwell
