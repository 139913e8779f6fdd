/*
 * Scales the panel to 1.02, 0.99 and then 1 times the size it had on waking. The backdrop's fade
 * is a tween of its own beside that sequence, which waits for it only if isWaitBgAni is set.
 */
#include "ui/popup/CustomPopupAnimation.h"

void CustomPopupAnimation::OnWake() {
    PanelAnimation::OnWake();
    originalScale = target->LocalScale();
    if (bg) originalBGColor = bg->Tint();
}

void CustomPopupAnimation::SkipShowAnimation() {
    KillAnimation();
    target->SetLocalPosition(originalPos);
    if (bg) bg->Owner().SetActive(true);
}

void CustomPopupAnimation::AnimateShow(Action onComplete) {
    SkipShowAnimation();
    const Sequence sequence = NewSequence();
    // Hidden until the first scale step starts, which matters when the sequence waits for the
    // backdrop.
    target->SetActive(false);
    if (bg) {
        bg->SetTint(originalBGColor.WithAlpha(0));
        bg->Tween().Tint(originalBGColor, bgAniTime);
        if (isWaitBgAni) sequence.Wait(bgAniTime);
    }
    const auto scaleTo = [this](float factor, float seconds) {
        return target->Tween().Scale(originalScale * Vec3(factor, factor, 1), seconds);
    };
    sequence.Append(scaleTo(1.02f, 0.12f).Ease(Ease::OutQuart).OnStart([this] { target->SetActive(true); }))
        .Append(scaleTo(0.99f, 0.08f).Ease(Ease::OutQuart))
        .Append(scaleTo(1, 0.05f));
    // Added last, so it runs after the bounce.
    AppendCompletionCheck(sequence, std::move(onComplete));
}
