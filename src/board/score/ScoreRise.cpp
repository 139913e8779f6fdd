/*
 * Chains two springs of 0.15 s, from 0.5 up to 1.2 and back to 1, and then a rise and a fade that
 * share the last 0.3 s.
 */
#include "board/score/ScoreRise.h"

Sequence PlayScoreRise(Node& node, Renderer& picture, Vec3 rise) {
    constexpr float kSpringTime = 0.15f;
    constexpr float kRiseTime = 0.3f;
    picture.SetTint(Color::White());
    node.SetLocalScale(Vec3(0.5f));
    // The target of the rise is computed here, at the call, so moving the node afterwards does not
    // move the target.
    return Sequence(node)
        .Append(node.Tween().Scale(Vec3(1.2f), kSpringTime).Ease(Ease::OutBack))
        .Append(node.Tween().Scale(Vec3(1), kSpringTime))
        .Append(node.Tween().Position(node.Position() + rise, kRiseTime))
        .Join(picture.Tween().Tint(Color::White().WithAlpha(0), kRiseTime));
}
