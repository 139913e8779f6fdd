#pragma once

#include "engine/Vocabulary.h"
#include "playscene/rules/Stakes.h"

// The part of a popup that shows what giving up would lose.
struct StakesWarning {
    void ShowStakes(Stakes stakes) const;

    Ref<Sprite> challengeIcon;
    Ref<Label> challengeCount;
    Ref<Sprite> medalIcon;
    Ref<Label> msg;
};
