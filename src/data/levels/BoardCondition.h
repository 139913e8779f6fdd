#pragma once

#include <vector>

#include "data/json/JsonField.h"

namespace Data {

// What a level gives the player and asks of them, apart from the board itself.
struct BoardCondition {
    std::vector<int> color;       // The palette of random cells and shooter bubbles.
    std::vector<int> startColor;  // Fixed colours of the first shooter bubbles.
    std::vector<int> starScore;   // Thresholds for one, two and three stars.
    int moveCount = 40;

    bool operator==(const BoardCondition&) const = default;

    static auto JsonFields() {
        return std::tuple{
            JsonField("color", &BoardCondition::color),
            JsonField("startColor", &BoardCondition::startColor),
            JsonField("starScore", &BoardCondition::starScore),
            JsonField("moveCount", &BoardCondition::moveCount),
        };
    }
};

}  // namespace Data
