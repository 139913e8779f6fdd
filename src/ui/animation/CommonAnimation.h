// Makes a sprite blink.
#pragma once

#include "engine/Vocabulary.h"

class CommonAnimation {
public:
    // `gapTime` is the length of each fade.
    static void StartFadeInOutAnimation(Sprite& sprite, float gapTime);
    // The sprite keeps its momentary colour.
    static void StopFadeInOutAnimation(Sprite& sprite);
};
