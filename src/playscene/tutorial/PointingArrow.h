#pragma once

#include "engine/Vocabulary.h"

// The bob of a tutorial arrow's picture towards its parent's origin. One arrow bobs at a time.
namespace PointingArrow {

inline constexpr const char* kTweenId = "StartArrowAnimation";

inline void StopBobbing() {
    Tweens::Kill(kTweenId);
}

inline void Bob(Node& arrowImg) {
    constexpr Vec3 kRest{0, -2.5f, 0};
    StopBobbing();
    arrowImg.SetLocalPosition(kRest);
    Sequence(arrowImg)
        .Append(arrowImg.Tween().LocalY(kRest.y + 1, 0.5f).Ease(Ease::Linear))
        .Loops(Tween::kForever, Loop::Yoyo)
        .Id(kTweenId);
}

}  // namespace PointingArrow
