// What the pulsing components share: one endless sequence that grows the node and brings it back to its rest scale.
#pragma once

#include "engine/Vocabulary.h"

class ScalePulse : public Component {
public:
    // Of each half of the pulse.
    float duration = 0.45f;

protected:
    void OnWake() override { RecordRestScale(); }
    // Replaces any running pulse, and gives the new sequence so that more can be put in it.
    Sequence ScaleUpAndDown(Vec3 peak);
    // A screen may start a pulse on a node that has not woken yet.
    void RecordRestScale();

    Tween seq;
    std::optional<Vec3> orgScale;
};
