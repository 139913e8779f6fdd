/*
 * Shows one of two bursts for a second, then hides both and hands the node back to the pool.
 */
#include "board/effects/MatchAnimationHandler.h"

#include "board/templates/EffectKit.h"
#include "core/pool/TWPool.h"

void MatchAnimationHandler::StartAnimation(int color) {
    particle1->SetTint(EffectKit::TintOf(color));
    particle2->SetTint(EffectKit::TintOf(color));
    Show(*matchEffect);
}

void MatchAnimationHandler::StartRainbowAnimation() {
    Show(*rainbowEffect);
}

void MatchAnimationHandler::Show(Node& burst) {
    constexpr float kDuration = 1;
    // Hiding both first also makes a burst that is already showing switch on afresh.
    ResetBursts();
    burst.SetActive(true);
    // Without this, the call left from an earlier start would cut the new burst short.
    CancelCalls();
    CallAfter(kDuration, [this] { Destroy(); });
}

void MatchAnimationHandler::ResetBursts() {
    matchEffect->SetActive(false);
    rainbowEffect->SetActive(false);
}

void MatchAnimationHandler::Destroy() {
    CancelCalls();
    ResetBursts();
    TWPool::Abandon(Owner());
}
