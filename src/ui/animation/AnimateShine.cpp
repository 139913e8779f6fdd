/*
 * Turns the node by 90 degrees at a time in a routine that awaits each turn, until disabling stops
 * both.
 */
#include "ui/animation/AnimateShine.h"

namespace {

constexpr const char* kTurnRoutine = "CoAnimateShine";

}  // namespace

void AnimateShine::OnEnable() {
    Start(kTurnRoutine, CoAnimateShine());
}

void AnimateShine::OnDisable() {
    Stop(kTurnRoutine);
    turn.Kill();
}

Routine AnimateShine::CoAnimateShine() {
    while (true) {
        turn = Owner().Tween().Rotation(90, animateSec).By().Ease(Ease::Linear);
        co_await turn;
    }
}
