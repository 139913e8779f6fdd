// The interface's clock: real time, so that controls move whatever the game's time scale.
#pragma once

#include "engine/Vocabulary.h"

class Kit2dUITime {
public:
    static float DeltaTime() { return Time::RealDelta(); }
};
