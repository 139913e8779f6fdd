/*
 * Loops a move to the offset and back.
 */
#include "ui/animation/AnimateUpDown.h"

void AnimateUpDown::StartAnimation() {
    // Kept from the first start on; read again in mid-bob, it would make a displaced position the
    // rest.
    if (!orgPosition) orgPosition = Owner().LocalPosition();
    seq.Kill();
    Owner().SetLocalPosition(*orgPosition);
    UpDown();
}

void AnimateUpDown::UpDown() {
    seq = Sequence(*this)
              .Append(Owner().Tween().LocalPosition(*orgPosition + offset, duration))
              .Append(Owner().Tween().LocalPosition(*orgPosition, duration))
              .Wait(delay)
              .Loops(Tween::kForever, Loop::Yoyo);
}
