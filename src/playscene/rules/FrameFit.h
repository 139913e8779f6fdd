#pragma once

#include "engine/Vocabulary.h"

// How the board and the booster jetty fit a view, in world units.
struct FrameFit {
    static FrameFit For(Vec2 view);

    Vec2 cell;  // Column width and row height.
    float buttonY;
    float boosterScale;
    float jettyY;
};
