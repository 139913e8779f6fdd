// Wobbles its node like a jelly whenever it is shown: width and height pulse out of step.
#pragma once

#include "engine/Vocabulary.h"

class PuddingAnimation : public Component {
public:
    // Starts the wobble of the node, adding this component when it has none.
    static void Do(Node& target);

    Vec2 targetScale{1.02f, 0.97f};
    // Of one whole wobble.
    float duration = 1.2f;
    bool playOnce = false;
    float yDelay = 0.1f;
    Ease ease = Ease::InOutCubic;

    void Reset();
    void TweenScaleToOriginal();

protected:
    void OnWake() override { originalScale = Owner().LocalScale(); }
    void OnEnable() override { Do(Owner()); }
    void OnDisable() override { Reset(); }

private:
    Routine coAnimate();
    Tween PulseAxis(int axis);

    Vec3 originalScale{1};
};
