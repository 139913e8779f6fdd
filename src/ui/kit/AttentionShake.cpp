/*
 * Builds one looping sequence: the swings run one after another, and the hops are laid over them
 * at fixed times.
 */
#include "ui/kit/AttentionShake.h"

namespace {

constexpr float kSwingSeconds = 0.2f;
// Eleven swings of 0.2 seconds last 2.2 seconds, past the last hop's end at 1.2; the closing 0
// leaves the icon upright for the next round.
constexpr float kSwingDegrees[] = {5, -5, 5, -5, 0, -5, 0, -5, 0, -5, 0};

struct Hop {
    float at;
    float height;
    // Of the way up, and of the way down.
    float seconds;
};

constexpr Hop kHops[] = {{0, 0.19f, 0.2f}, {0.6f, 0.19f, 0.2f}, {1, 0.09f, 0.1f}};

}  // namespace

Sequence AttentionShake::Play(Node& icon) {
    const Sequence shake(icon);
    for (const float degrees : kSwingDegrees) shake.Append(icon.Tween().Rotation(degrees, kSwingSeconds));
    for (const Hop& hop : kHops) {
        shake.Insert(hop.at, icon.Tween().LocalPosition({0, hop.height, 0}, hop.seconds));
        shake.Insert(hop.at + hop.seconds, icon.Tween().LocalPosition(Vec3(0), hop.seconds));
    }
    shake.Loops(Tween::kForever);
    return shake;
}
