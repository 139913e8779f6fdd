// Grows its node's sprite while fading it, over and over, whenever the node is shown.
#pragma once

#include "engine/Vocabulary.h"

class AnimateFadeScale : public Component {
public:
    Vec3 scale{2};
    // The alpha that it fades to.
    float color = 0;
    float duration = 0.3f;
    Loop loopType = Loop::Restart;

    void StartAnimation();
    void StopAnimation() { seq.Kill(); }

protected:
    void OnWake() override { orgScale = Owner().LocalScale(); }
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

private:
    void FadeScale();

    Tween seq;
    Vec3 orgScale{1};
};
