/*
 * Lays two colour tweens over the pulse: to red in the first duration, back to white in the
 * second.
 */
#include "ui/animation/AnimateRemain.h"

void AnimateRemain::StartAnimation() {
    ScaleUpAndDown(upScale)
        .Insert(0, text->Tween().Tint({1, 0, 0, 1}, duration))
        .Insert(duration, text->Tween().Tint(Color::White(), duration));
}

void AnimateRemain::StopAnimation() {
    seq.Kill();
    orgScale = Owner().LocalScale();
}
