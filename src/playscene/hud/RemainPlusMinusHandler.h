#pragma once

#include "playscene/hud/RisingLabel.h"

// The label that rises at the shooter when moves are gained or lost. Pool template "RemainPlusMinus".
class RemainPlusMinusHandler : public RisingLabel {
public:
    void SetData(int count);
    void DoDataExchange() { Rise(*text, text->Tint()); }

    Ref<Label> text;
};
