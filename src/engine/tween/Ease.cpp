/*
 * Bends a share of time into a share of change. Just the in form of a family has a formula: the
 * out form is its mirror image, and the in-out form joins the two at half size. Both ends are
 * settled before a formula runs, so they come out as exactly 0 and 1.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

// The families, in the order of Ease, where each has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four arcs of one parabola, each raised so that it meets its neighbour at 1: the first gets there
// at t = 1 / 2.75, as 7.5625 is 2.75 squared.
float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float middle, float floor) { return kSteepness * (t - middle) * (t - middle) + floor; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f / kSpan, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f / kSpan, 0.9375f);
    return arc(2.625f / kSpan, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
    // Below 1, the inverse would leave the domain of asin. The shift makes the curve end at 1; at
    // amplitude 1 it is a quarter of the period.
    amplitude = std::max(amplitude, 1.0f);
    const float shift = period / (2 * kPi) * std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / period);
}

float In(Family family, float t, float strength, float period) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t, strength, period);
        case Family::Back: return t * t * ((strength + 1) * t - strength);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float progress, float strength, float period) {
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
    // OutCubic has index 7: 7 / 3 = 2 is Cubic, and the remainder 1 is the out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    const bool isIn = index % 3 == 0;
    const bool isInOut = index % 3 == 2;

    if (family == Family::Back) strength = (strength != 0 ? strength : kDefaultOvershoot) * (isInOut ? 1.525f : 1);
    if (period <= 0) period = isInOut ? 0.45f : 0.3f;

    if (isIn) return In(family, progress, strength, period);
    // Out-quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    if (!isInOut) return 1 - In(family, 1 - progress, strength, period);
    if (progress < 0.5f) return In(family, 2 * progress, strength, period) / 2;
    // In-out-quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return 1 - In(family, 2 - 2 * progress, strength, period) / 2;
}

}  // namespace engine
