// The endless rattle and hop of an icon whose reward is waiting.
#pragma once

#include "engine/Vocabulary.h"

class AttentionShake {
public:
    // The icon must rest at its parent's origin. Kill the sequence to end it.
    static Sequence Play(Node& icon);
};
