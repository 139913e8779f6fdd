// Steps the routines and the delayed calls of a world, each in the order in which they were started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/Component.h"

namespace engine {

struct RunningRoutine {
    Routine root;
    // The innermost of the nested routines: the one to resume.
    std::coroutine_handle<> leaf;
    Ref<Component> owner;
    std::string name;
    Suspension wait;
    // When a timed wait is over, on its clock.
    double deadline = 0;
    std::int64_t waitFrame = 0;
    // Counts the waits, so that a routine is only ever resumed from the one that is meant.
    std::int64_t waitCount = 0;
    std::vector<std::pair<std::weak_ptr<RunningRoutine>, std::int64_t>> waiters;
    std::weak_ptr<RunningRoutine> self;
    bool isInStep = false;
    bool isOver = false;
};

class Scheduler {
public:
    RoutineHandle Start(Component& owner, std::string name, Routine routine);
    static void Stop(RunningRoutine& routine);

    void CallAfter(const Object& owner, float seconds, std::function<void()> callback);
    void CancelCalls(const Object& owner);

    void RunRoutines();
    void RunCalls();
    void RunEndOfFrame();
    void StopAll();
    int RoutineCount() const;

private:
    struct DelayedCall {
        Ref<const Object> owner;
        double deadline;
        std::int64_t frame;
        std::function<void()> callback;
    };

    static bool IsDue(RunningRoutine& routine);
    static void Resume(RunningRoutine& routine);
    static void Release(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

}  // namespace engine
