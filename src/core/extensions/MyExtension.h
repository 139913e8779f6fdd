#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"

// Two helpers of the cross-promotion list.
class MyExtension {
public:
    // Whether the device can launch that package. A failure to ask counts as no.
    static bool IsAppInstalled(const std::string& bundleID);

    // Draws from a generator seeded by the clock, so the game's own draws stay as they were.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::RandomStream random((engine::Clock::UtcNow() - engine::DateTime::UnixEpoch()).milliseconds);
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Range(0, n)], list[n - 1]);
    }
};
