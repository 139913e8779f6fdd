// Pulses its node's size whenever the node is shown.
#pragma once

#include "ui/animation/ScalePulse.h"

class AnimateDirection : public ScalePulse {
public:
    AnimateDirection() { duration = 0.5f; }

    Vec3 nextScale{1.1f, 1.1f, 1};

protected:
    void OnEnable() override { ScaleUpAndDown(nextScale); }
    void OnDisable() override { seq.Kill(); }
};
