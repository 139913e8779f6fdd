/*
 * Fades a sprite between full white and a faint white without end, under an id made from the
 * sprite's own, by which the stop call finds the sequence.
 */
#include "ui/animation/CommonAnimation.h"

void CommonAnimation::StartFadeInOutAnimation(Sprite& sprite, float gapTime) {
    constexpr float kFaintAlpha = 0.3f;
    sprite.SetTint(Color::White());
    Sequence(sprite)
        .Append(sprite.Tween().Tint(Color::White().WithAlpha(kFaintAlpha), gapTime))
        .Append(sprite.Tween().Tint(Color::White(), gapTime))
        .Loops(Tween::kForever)
        .Id(std::to_string(sprite.Id()));
}

void CommonAnimation::StopFadeInOutAnimation(Sprite& sprite) {
    Tweens::Kill(std::to_string(sprite.Id()));
}
