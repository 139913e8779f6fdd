#pragma once

#include "playscene/hud/RisingLabel.h"

// The picture that rises from a bubble which gives or takes moves. Pool template "PlusMinus".
class PlusMinusHandler : public RisingLabel {
public:
    // `type` is the bubble's type code.
    void SetData(int type);
    void DoDataExchange() { Rise(*sprite); }

    Ref<Sprite> sprite;
};
