/*
 * Keeps every streak in its own endless loop: a sweep that completes starts the next one for the
 * same index. The tween id comes from the streak's node, so stopping finds each loop again.
 */
#include "board/effects/LineParticle.h"

#include <fmt/format.h>

namespace {

constexpr int kPictureCount = 4;
constexpr float kStreakZ = -0.5f;
// Each streak waits this much longer than the one before it.
constexpr float kStagger = 0.1f;

std::string SweepId(const Sprite& streak) {
    return std::to_string(streak.Owner().Id());
}

}  // namespace

void LineParticle::StartAnimation() {
    // Ends loops still running, so that a second start does not leave two on one streak.
    StopAnimation();
    for (std::size_t i = 0; i < particleList.size(); ++i) Sweep(i);
}

void LineParticle::StopAnimation() {
    for (const Sprite* streak : particleList) {
        if (streak) Tweens::Kill(SweepId(*streak));
    }
}

void LineParticle::Sweep(std::size_t index) {
    Sprite& streak = *particleList[index];
    Node& node = streak.Owner();
    node.SetLocalPosition({rightX, node.LocalPosition().y, kStreakZ});
    streak.SetPicture(fmt::format("particle_line0{0}", Random::Range(1, kPictureCount + 1)));
    node.SetLocalScale({Random::Range(5.0f, 15.0f), 1, 1});
    const float seconds = Random::Range(0.4f, 0.6f);
    // The delay applies to every round: index 3 waits 0.3 seconds before each sweep.
    Sequence(*this)
        .Insert(static_cast<float>(index) * kStagger, node.Tween().LocalX(leftX, seconds).Ease(Ease::Linear))
        .Id(SweepId(streak))
        .OnComplete([this, index] { Sweep(index); });
}
