#pragma once

#include "board/bubble/BubbleType.h"

// The points that each type of bubble gives: `BubbleScore::matchScore[type]` for popping it and
// `BubbleScore::dropScore[type]` for dropping it. A code that is no type scores nothing.
class BubbleScore {
public:
    struct Points {
        int match = 0;
        int drop = 0;
    };

    // One column of the score table.
    struct Column {
        int Points::* points;
        int operator[](BubbleType type) const { return PointsOf(type).*points; }
    };

    static constexpr Column matchScore{&Points::match};
    static constexpr Column dropScore{&Points::drop};

private:
    static Points PointsOf(BubbleType type);
};
