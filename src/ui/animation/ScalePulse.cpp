/*
 * Runs a node's scale to a peak and back in an endless sequence.
 */
#include "ui/animation/ScalePulse.h"

void ScalePulse::RecordRestScale() {
    if (!orgScale) orgScale = Owner().LocalScale();
}

Sequence ScalePulse::ScaleUpAndDown(Vec3 peak) {
    RecordRestScale();
    seq.Kill();
    // Without this, a pulse cut off midway would leave the next one starting from an enlarged
    // scale.
    Owner().SetLocalScale(*orgScale);
    const Sequence pulse(*this);
    pulse.Append(Owner().Tween().Scale(peak, duration)).Append(Owner().Tween().Scale(*orgScale, duration));
    seq = pulse.Loops(Tween::kForever);
    return pulse;
}
