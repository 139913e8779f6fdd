/*
 * Pulses a node's width and, yDelay later, its height between the current scale and targetScale.
 * Do restarts the routine, which first kills the node's running tweens; Reset stops both and
 * restores the scale recorded on waking.
 */
#include "ui/animation/PuddingAnimation.h"

void PuddingAnimation::Do(Node& target) {
    auto* pudding = target.Find<PuddingAnimation>();
    if (!pudding) pudding = &target.Add<PuddingAnimation>();
    pudding->Restart("coAnimate", pudding->coAnimate());
}

void PuddingAnimation::Reset() {
    Stop("coAnimate");
    Tweens::Kill(Owner());
    Owner().SetLocalScale(originalScale);
}

void PuddingAnimation::TweenScaleToOriginal() {
    Owner().Tween().Scale(originalScale, duration / 2);
}

Routine PuddingAnimation::coAnimate() {
    Tweens::Kill(Owner());
    PulseAxis(0);
    co_await Seconds(yDelay);
    const Tween height = PulseAxis(1);
    if (playOnce) height.OnComplete([this] { TweenScaleToOriginal(); });
}

Tween PuddingAnimation::PulseAxis(int axis) {
    Node& node = Owner();
    const auto setScale = [&node, axis](float value) {
        // Reads the scale afresh and changes one axis, so that the two pulses can run at once
        // without overwriting each other.
        Vec3 scale = node.LocalScale();
        scale[axis] = value;
        node.SetLocalScale(scale);
    };
    return Tween::Float(node, node.LocalScale()[axis], targetScale[axis], duration / 2, setScale)
        .Ease(ease)
        .Loops(playOnce ? 1 : Tween::kForever, Loop::Yoyo);
}
