/*
 * Springs the button's scale down on a press and back on the release. Both handlers go through
 * SpringTo, which stores the target, completes a spring still in flight and has TweenButton start
 * the next.
 */
#include "ui/animation/ButtonTween.h"

void ButtonTween::OnEnable() {
    if (uiItem) {
        uiItem->OnDown.Subscribe(*this, &ButtonTween::ButtonDown);
        (useOnReleaseInsteadOfOnUp ? uiItem->OnRelease : uiItem->OnUp).Subscribe(*this, &ButtonTween::ButtonUp);
    }
    internalTweenInProgress = false;
    Owner().SetLocalScale(onUpScale);
}

void ButtonTween::OnDisable() {
    Kit2dUIItemControl::OnDisable();
    // A spring that ran on would leave the button small when it is shown again.
    spring.Kill();
}

void ButtonTween::ButtonDown() {
    // A press in the middle of a release spring starts from the full rest size.
    Owner().SetLocalScale(onUpScale);
    SpringTo(onDownScale);
}

void ButtonTween::SpringTo(Vec3 scale) {
    if (tweenDuration <= 0) return Owner().SetLocalScale(scale);
    tweenTargetScale = scale;
    // Finds the running spring by the id that TweenButton gave it, the node's name.
    if (internalTweenInProgress) Tweens::Complete(Owner().Name());
    TweenButton();
    internalTweenInProgress = true;
}

void ButtonTween::TweenButton() {
    constexpr float kAmplitude = 1.2f;
    constexpr float kPeriod = 0.15f;
    spring = uiItem->Owner().Tween().Scale(tweenTargetScale, tweenDuration);
    spring.Ease(Ease::OutElastic, kAmplitude, kPeriod).Id(Owner().Name()).OnComplete([this] { OnCompleteTween(); });
}
