#pragma once

#include "engine/Vocabulary.h"
#include "playscene/rules/Stakes.h"

// The part of a popup that shows what giving up would lose.
struct StakesWarning {
    // The icons' places in the stakes group: a lone stake stands at the centre; with both, the medal goes left and the
    // challenge right.
    static constexpr Vec3 left{0.3f, -0.2f, -1};
    static constexpr Vec3 center{1.2f, -0.2f, -1};
    static constexpr Vec3 right{2.5f, -0.2f, -1};

    void ShowStakes(Stakes stakes) const;

    Ref<Sprite> challengeIcon;
    Ref<Label> challengeCount;
    Ref<Sprite> medalIcon;
    Ref<Label> msg;
};
