/*
 * Runs a component's callbacks as its state changes, and links it to routines, delayed calls and
 * messages. Settle compares the state last reported with the present one and runs what is due;
 * Node calls it after attaching or a change of activity, SetEnabled after a change of the flag.
 * Receive finds methods in the table that Class builds on first use for each concrete type, and
 * hands a returned routine to Start.
 */
#include "engine/world/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/world/WorldState.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Without an owner, as in the constructor, only the flag is kept; Node::Attach settles it
    // later.
    if (owner) Settle();
}

bool Component::IsLive() const {
    return isEnabled && owner && owner->IsActive();
}

// Each callback may switch anything on or off, this component included, so every step looks at the state afresh.
void Component::Settle() {
    // Does not ask for isEnabled, so a disabled component wakes too. The flag is set before the
    // call, so a nested Settle cannot wake it twice.
    if (!hasWoken && owner->IsActive()) {
        hasWoken = true;
        isWaking = true;
        Guarded([this] { OnWake(); });
        isWaking = false;
    }
    // A SetEnabled inside OnWake ends here, and the outer call then acts on the final state. A
    // component that disables itself while waking gets neither OnEnable nor OnDisable.
    if (isWaking || isSettledLive == IsLive()) return;
    isSettledLive = IsLive();
    if (!isSettledLive) return Guarded([this] { OnDisable(); });

    WorldState& world = World::Get().State();
    if (!hasStarted) world.toStart.emplace_back(this);
    if (wantsFrames && !std::exchange(isListed, true)) world.framed.emplace_back(this);
    Guarded([this] { OnEnable(); });
}

void Component::DestroyComponent() {
    if (!std::exchange(isDoomed, true)) World::Get().State().doomedComponents.emplace_back(this);
}

RoutineHandle Component::Start(std::string name, Routine routine) {
    if (!owner->IsActive()) {
        Log::Warning("No routine starts on the inactive node " + owner->Path());
        return {};
    }
    return World::Get().State().scheduler.Start(*this, std::move(name), std::move(routine));
}

RoutineHandle Component::Restart(std::string name, Routine routine) {
    Stop(name);
    return Start(std::move(name), std::move(routine));
}

void Component::Stop(std::string_view name) {
    // Loops over a copy, so stopping a routine may change the member list.
    for (const auto& routine : std::vector(routines)) {
        if (routine->name == name) Scheduler::Stop(*routine);
    }
}

void Component::StopAllRoutines() {
    for (const auto& routine : std::exchange(routines, {})) Scheduler::Stop(*routine);
}

bool Component::IsRunning(std::string_view name) const {
    return std::ranges::any_of(routines,
                               [name](const auto& routine) { return !routine->isOver && routine->name == name; });
}

void Component::CallAfter(float seconds, std::function<void()> callback) {
    World::Get().State().scheduler.CallAfter(*this, seconds, std::move(callback));
}

void Component::CancelCalls() {
    World::Get().State().scheduler.CancelCalls(*this);
}

const ClassTable& Component::Class() const {
    static std::unordered_map<std::type_index, ClassTable> tables;
    const auto [entry, isNew] = tables.try_emplace(typeid(*this));
    ClassTable& table = entry->second;
    if (isNew) {
        table.fullName =
            text::Replace(text::Replace(Demangle(typeid(*this).name()), "(anonymous namespace)::", ""), "::", ".");
        // Without a dot, rfind gives npos, which wraps to 0 when 1 is added, so the whole name is
        // taken.
        table.name = table.fullName.substr(table.fullName.rfind('.') + 1);
        Describe(table);
    }
    return table;
}

Component::Reply Component::Receive(std::string_view method, const Value& argument) {
    const auto& methods = Class().methods;
    const auto found = methods.find(method);
    if (found == methods.end()) return {};

    ClassTable::Result result = found->second(*this, argument);
    Reply reply{.isReceived = true, .value = std::move(result.value)};
    // On an inactive node Start refuses, so the reply then says received but holds an empty
    // handle.
    if (!result.routine.await_ready()) reply.routine = Start(found->first, std::move(result.routine));
    return reply;
}

}  // namespace engine
