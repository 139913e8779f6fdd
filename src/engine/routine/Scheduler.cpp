/*
 * Runs coroutines from wait to wait. A co_await files its wait in the RunningRoutine, RunRoutines
 * and RunEndOfFrame pick those that are due, and Resume carries the innermost coroutine to its
 * next wait. Ended routines are only marked and emptied, and their records leave the list in
 * RunEndOfFrame or StopAll. Delayed calls follow the same pattern of marking first and erasing
 * after the loop.
 */
#include "engine/routine/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/world/Time.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of round durations; without this a wait would take one frame more.
constexpr double kTimeTolerance = 1e-5;

bool HasPassed(double deadline, double now) {
    return now + kTimeTolerance >= deadline;
}

}  // namespace

void Suspension::await_suspend(Routine::Frame waiter) {
    RunningRoutine& running = *waiter.promise().running;
    // The innermost coroutine is resumed directly. When it finishes, its final suspend hands
    // control to its caller.
    running.leaf = waiter;
    running.deadline = (kind == Kind::RealTime ? Time::RealNow() : Time::Now()) + seconds;
    running.waitFrame = Time::Frame();
    // The count names this one wait, so that a wake-up meant for an earlier one can be told apart.
    ++running.waitCount;
    running.wait = std::move(*this);
}

bool RoutineHandle::IsRunning() const {
    return running && !running->isOver;
}

void RoutineHandle::Stop() const {
    // The routine may own this very handle.
    if (const auto kept = running) Scheduler::Stop(*kept);
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    // The condition covers a routine stopped between its steps, since Stop wakes no waiters. The
    // entry in waiters below lets a normal end resume this one in the same frame.
    Until([handle = *this] { return !handle.IsRunning(); }).await_suspend(waiter);
    const RunningRoutine& waiting = *waiter.promise().running;
    running->waiters.emplace_back(waiting.self, waiting.waitCount);
}

RoutineHandle Scheduler::Start(Component& owner, std::string name, Routine routine) {
    if (!routine.frame) return {};
    const auto running = std::make_shared<RunningRoutine>();
    routine.frame.promise().running = running.get();
    running->leaf = routine.frame;
    running->root = std::move(routine);
    running->owner = owner;
    running->name = std::move(name);
    running->self = running;
    owner.routines.push_back(running);
    routines.push_back(running);
    // Must come after both lists hold the record, because the first step may already end the
    // routine, and Release then looks for it in the owner's list.
    Resume(*running);
    return RoutineHandle(running);
}

void Scheduler::Stop(RunningRoutine& routine) {
    if (routine.isOver) return;
    routine.isOver = true;
    // A coroutine must not be destroyed while it runs. One that stops itself is only marked here
    // and released once its step returns.
    if (!routine.isInStep) Release(routine);
}

// The world's list keeps the record alive until the end of the frame.
void Scheduler::Release(RunningRoutine& routine) {
    if (Component* owner = routine.owner) {
        std::erase_if(owner->routines, [&](const auto& other) { return other.get() == &routine; });
    }
    routine.wait = {};
    routine.root = {};
}

void Scheduler::Resume(RunningRoutine& routine) {
    routine.isInStep = true;
    routine.leaf.resume();
    routine.isInStep = false;

    const bool hasEnded = routine.root.frame.done();
    // Rethrows inside Guarded what the outermost coroutine left unhandled.
    if (hasEnded) Guarded([&] { routine.root.await_resume(); });
    if (!hasEnded && !routine.isOver) return;
    routine.isOver = true;
    Release(routine);

    for (const auto& [weakWaiter, waitCount] : std::exchange(routine.waiters, {})) {
        const auto waiter = weakWaiter.lock();
        // A waiter that registered at wait 4 and has since moved on to wait 5 is left alone.
        if (waiter && !waiter->isOver && !waiter->isInStep && waiter->waitCount == waitCount) Resume(*waiter);
    }
}

bool Scheduler::IsDue(RunningRoutine& routine) {
    // A wait never ends in the frame in which it began, so Seconds(0) resumes in the next one.
    if (routine.isOver || routine.waitFrame == Time::Frame()) return false;
    switch (routine.wait.kind) {
        case Suspension::Kind::NextFrame: return true;
        case Suspension::Kind::EndOfFrame: return false;
        case Suspension::Kind::GameTime: return HasPassed(routine.deadline, Time::Now());
        case Suspension::Kind::RealTime: return HasPassed(routine.deadline, Time::RealNow());
        case Suspension::Kind::Condition: break;
    }
    bool isMet = false;
    // The condition may stop its own routine. Counting it as a step keeps Stop from destroying the
    // function while it runs.
    routine.isInStep = true;
    try {
        isMet = routine.wait.condition();
    } catch (...) {
        Log::CaughtException();
        routine.isOver = true;
    }
    routine.isInStep = false;
    if (routine.isOver) Release(routine);
    return isMet && !routine.isOver;
}

void Scheduler::RunRoutines() {
    // Those started meanwhile have had their step for this frame.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // Goes by index because a step may start routines and so reallocate the vector.
        if (RunningRoutine& routine = *routines[i]; IsDue(routine)) Resume(routine);
    }
}

void Scheduler::RunEndOfFrame() {
    // Collected beforehand, so a routine that waits for the end of the frame again in its step is
    // not resumed twice.
    std::vector<std::pair<RunningRoutine*, std::int64_t>> due;
    for (const auto& routine : routines) {
        if (routine->wait.kind == Suspension::Kind::EndOfFrame) due.emplace_back(routine.get(), routine->waitCount);
    }
    for (const auto [routine, waitCount] : due) {
        if (!routine->isOver && routine->waitCount == waitCount) Resume(*routine);
    }
    std::erase_if(routines, [](const auto& routine) { return routine->isOver; });
}

void Scheduler::CallAfter(const Object& owner, float seconds, std::function<void()> callback) {
    calls.push_back({owner, Time::Now() + seconds, Time::Frame(), std::move(callback)});
}

void Scheduler::CancelCalls(const Object& owner) {
    for (DelayedCall& call : calls) {
        // Only marks the call, so a callback may cancel others while RunCalls walks the list.
        if (call.owner.Get() == &owner) call.owner = nullptr;
    }
}

void Scheduler::RunCalls() {
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = calls[i];
        if (!call.owner || call.frame == Time::Frame() || !HasPassed(call.deadline, Time::Now())) continue;
        // Clearing the owner marks the call as done. The callback is moved out before it runs,
        // because it may add calls and move the vector's elements.
        call.owner = nullptr;
        Guarded(std::exchange(call.callback, {}));
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::StopAll() {
    // The size is read anew each time, so routines added during the stops are stopped too.
    for (std::size_t i = 0; i < routines.size(); ++i) Stop(*routines[i]);
    routines.clear();
    calls.clear();
}

int Scheduler::RoutineCount() const {
    // Ended routines can stay listed until the end of the frame and are not counted.
    return static_cast<int>(std::ranges::count_if(routines, [](const auto& routine) { return !routine->isOver; }));
}

}  // namespace engine
