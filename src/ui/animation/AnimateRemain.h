// The warning of a counter that runs low: its node pulses while the text turns red and white again.
#pragma once

#include "ui/animation/ScalePulse.h"

class AnimateRemain : public ScalePulse {
public:
    Ref<Label> text;
    Vec3 upScale{1.1f, 1.1f, 1};

    void StartAnimation();
    // The momentary scale becomes the rest scale.
    void StopAnimation();

protected:
    void OnDisable() override { StopAnimation(); }
};
