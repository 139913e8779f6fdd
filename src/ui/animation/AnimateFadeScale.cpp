/*
 * Loops a scale and a fade that run together, first putting back the rest scale and opaque white
 * so that a restart never begins halfway.
 */
#include "ui/animation/AnimateFadeScale.h"

void AnimateFadeScale::StartAnimation() {
    seq.Kill();
    Owner().SetLocalScale(orgScale);
    Owner().Get<Sprite>().SetTint(Color::White());
    FadeScale();
}

void AnimateFadeScale::FadeScale() {
    seq = Sequence(*this)
              .Append(Owner().Tween().Scale(scale, duration))
              .Join(Owner().Get<Sprite>().Tween().Tint(Color::White().WithAlpha(color), duration))
              .Loops(Tween::kForever, loopType);
}
