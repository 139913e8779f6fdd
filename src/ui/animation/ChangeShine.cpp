/*
 * Waits, fades two arrows in and out and waits again, while a routine keeps turning the node.
 * OnFrame counts the pause and starts the shine; the end of the shine's sequence calls
 * StartAnimation, which begins the count anew. The shine and the fade-out share one id, so
 * starting either kills the other.
 */
#include "ui/animation/ChangeShine.h"

namespace {

constexpr const char* kTurnRoutine = "CoAnimateShine";
constexpr float kPauseSeconds = 1;
constexpr float kFadeSeconds = 1;
constexpr float kFadeOutAt = 4;
constexpr float kHalfTurnSeconds = 2;

}  // namespace

void ChangeShine::StartAnimation() {
    time = 0;
    isAnimation = false;
}

void ChangeShine::StopAnimation() {
    isAnimation = true;
    StopShine();
}

void ChangeShine::OnEnable() {
    Start(kTurnRoutine, CoAnimateShine());
    for (Sprite* arrow : {&*arrow1, &*arrow2}) arrow->SetTint(Color::White().WithAlpha(0));
    StopShine();
}

void ChangeShine::OnDisable() {
    Stop(kTurnRoutine);
    turn.Kill();
}

void ChangeShine::OnFrame() {
    if (isAnimation) return;
    if (time <= kPauseSeconds) {
        time += Time::Delta();
    } else {
        StartShine();
        isAnimation = true;
    }
}

void ChangeShine::StartShine() {
    const Sequence shine = NewShineSequence();
    InsertFade(shine, 0, 1);
    // The arrows are fully lit from 1 s to 4 s and gone at 5 s; the next shine follows after about
    // one more second.
    InsertFade(shine, kFadeOutAt, 0);
    shine.OnComplete([this] { StartAnimation(); });
}

void ChangeShine::StopShine() {
    const Sequence fade = NewShineSequence();
    InsertFade(fade, 0, 0);
    fade.OnComplete([this] { time = 0; });
}

Sequence ChangeShine::NewShineSequence() {
    Tweens::Kill(std::to_string(Id()));
    const Sequence sequence(*this);
    sequence.Id(std::to_string(Id()));
    return sequence;
}

void ChangeShine::InsertFade(const Sequence& sequence, float at, float alpha) const {
    for (Sprite* arrow : {&*arrow1, &*arrow2}) {
        sequence.Insert(at, arrow->Tween().Tint(Color::White().WithAlpha(alpha), kFadeSeconds).Ease(Ease::Linear));
    }
}

Routine ChangeShine::CoAnimateShine() {
    while (true) {
        // By makes the turn relative, so each half turn goes on from where the last one ended.
        turn = Owner().Tween().Rotation(180, kHalfTurnSeconds).By().Ease(Ease::Linear);
        co_await turn;
    }
}
