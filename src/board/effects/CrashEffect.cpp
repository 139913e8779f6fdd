/*
 * Plays the opening hook, waits out the duration, then runs the closing hook and destroys the
 * node.
 */
#include "board/effects/CrashEffect.h"

#include "services/diagnostics/Debugger.h"

Routine CrashEffect::StartAnimation() {
    const Ref<CrashEffect> self = this;
    // Built before the wait, so the message needs nothing from the effect afterwards.
    const std::string complaint = Class().name + "  == null";
    OnBegin();
    co_await Seconds(duration);
    Debugger::Assert(self != nullptr, complaint);
    if (!self || Owner().IsDoomed()) co_return;
    OnEnd();
    Owner().Destroy();
}
