// The standard easing curves.
#pragma once

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

// Maps a progress of 0..1 (clamped). `strength` is a back ease's overshoot or an elastic one's amplitude; `period` is
// an elastic ease's, as a share of the whole. Zero picks the default of either.
float Eased(Ease ease, float progress, float strength = 0, float period = 0);

}  // namespace engine
