#include "board/effects/MatchAnimationHandler.h"

#include "board/bubble/BubbleColor.h"
#include "core/pool/TWPool.h"

Color MatchAnimationHandler::ColorOf(int code) {
    const int color = ColorCode::First(code);
    return color >= 0 && color < ColorCode::kColorCount ? matchColors[static_cast<std::size_t>(color)] : Color::White();
}

void MatchAnimationHandler::StartAnimation(int color) {
    particle1->SetTint(ColorOf(color));
    particle2->SetTint(ColorOf(color));
    Show(*matchEffect);
}

void MatchAnimationHandler::StartRainbowAnimation() {
    Show(*rainbowEffect);
}

void MatchAnimationHandler::Show(Node& burst) {
    constexpr float kDuration = 1;
    ResetBursts();
    burst.SetActive(true);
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
