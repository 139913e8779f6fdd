#pragma once

#include <span>

// The first entry at which the running sum of the weights exceeds the draw, which lies in [0, sum).
constexpr int WeightedPick(std::span<const int> weights, int draw) {
    int index = 0;
    for (; index + 1 < std::ssize(weights); ++index) {
        draw -= weights[index];
        if (draw < 0) break;
    }
    return index;
}
