/*
 * Puts the node 8.5 above its place, drops it there after half a second and then floats it gently,
 * while baby rocks on a sequence of its own. Disabling kills both sequences and stops the routine.
 */
#include "ui/animation/BabyUpAndDown.h"

namespace {

constexpr const char* kRoutine = "CoAnimateUpAndDown";
constexpr Vec3 kDropHeight{0, 8.5f, 0};
constexpr Vec3 kFloatHeight{0, 0.2f, 0};

}  // namespace

void BabyUpAndDown::OnEnable() {
    seq.Kill();
    seq2.Kill();
    Owner().SetLocalPosition(orgPos + kDropHeight);
    baby->SetLocalEuler(Vec3(0));
    Start(kRoutine, CoAnimateUpAndDown());
}

void BabyUpAndDown::OnDisable() {
    seq.Kill();
    seq2.Kill();
    Stop(kRoutine);
}

Routine BabyUpAndDown::CoAnimateUpAndDown() {
    co_await Seconds(0.5f);
    const auto rock = [this](float degrees, float seconds) {
        return baby->Tween().Rotation(degrees, seconds).By().Ease(Ease::Linear);
    };
    // The relative turns add up to zero (3 - 6 + 3), so the loops do not drift.
    seq2 = Sequence(*this).Append(rock(3, 1)).Append(rock(-6, 2)).Append(rock(3, 1)).Loops(Tween::kForever);
    Owner().Tween().LocalPosition(orgPos, 1).Ease(Ease::OutBack, 0.5f);

    // Waits out the one-second drop, as the float moves the same position.
    co_await Seconds(1);
    const auto drift = [this](Vec3 to) { return Owner().Tween().LocalPosition(to, duration).Ease(Ease::Linear); };
    seq = Sequence(*this).Append(drift(orgPos + kFloatHeight)).Append(drift(orgPos)).Wait(0.1f).Loops(Tween::kForever);
}
