#pragma once

#include "data/json/JsonField.h"

namespace Data {

// One cell of a board. Levels hold these by value; a bubble in play has a shared copy of its own.
struct Bubble {
    int x = 0;  // Column.
    int y = 0;  // Row; 0 is the ceiling.
    int c = 0;  // A BubbleColor, two of them as two digits, 99 for any, or the hits left of Wood and Pinata.
    int t = 0;  // A BubbleType.

    bool operator==(const Bubble&) const = default;

    static auto JsonFields() {
        return std::tuple{
            JsonField("x", &Bubble::x),
            JsonField("y", &Bubble::y),
            JsonField("c", &Bubble::c),
            JsonField("t", &Bubble::t),
        };
    }
};

}  // namespace Data
