/*
 * Wraps each delayed action in a coroutine and starts it on one shared host component, while
 * actions from other threads are posted to the world instead. The host is created once and not
 * replaced after its loss.
 */
#include "core/toolkit/TaskManager.h"

#include "services/diagnostics/Debugger.h"

namespace {

class TaskHost : public Component {};

Ref<TaskHost> MakeHost() {
    Node& node = Node::Create("TaskHost");
    node.KeepAcrossStages();
    return node.Add<TaskHost>();
}

TaskHost* Host() {
    static const Ref<TaskHost> host = MakeHost();
    return host;
}

// The action is taken by value so that it lives in the coroutine's frame; a reference would dangle
// once DoNextFrame has returned.
Routine yieldThenAction(TaskManager::Action act, int yieldCount) {
    for (int frame = 0; frame < yieldCount; ++frame) co_await NextFrame();
    act();
}

Routine waitThenAction(TaskManager::Action act, float sec) {
    co_await Seconds(sec);
    act();
}

}  // namespace

RoutineHandle TaskManager::StartRoutine(Routine coR) {
    TaskHost* host = Host();
    return host && host->IsLive() ? host->Start(std::move(coR)) : RoutineHandle();
}

void TaskManager::DoNextFrame(Action act, int yieldCount) {
    StartRoutine(yieldThenAction(std::move(act), yieldCount));
}

void TaskManager::DoSecondsAfter(Action act, float sec) {
    StartRoutine(waitThenAction(std::move(act), sec));
}

void TaskManager::ExecuteOnMainThread(Action act) {
    // Only the main thread may look at the host, so the check travels with the action.
    World::Get().Post([act = std::move(act)] {
        Debugger::Assert(Host() != nullptr);
        act();
    });
}
