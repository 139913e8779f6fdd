// Pulses its node's size from StartAnimation until StopAnimation, whether or not the node is shown.
#pragma once

#include "ui/animation/ScalePulse.h"

class AnimateScaleUpAndDown : public ScalePulse {
public:
    Vec3 upScale{1.1f, 1.1f, 1};

    void StartAnimation() { ScaleUpAndDown(upScale); }
    // The scale stays where the pulse left it.
    void StopAnimation() { seq.Kill(); }
};
