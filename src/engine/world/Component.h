// A piece of behaviour on a node, made by `node.Add<T>()`. The node is not known yet inside the constructor.
//
// OnWake runs once, when the node is first active; OnEnable and OnDisable whenever the component starts and stops being
// live (enabled, on an active node); OnStart once, before its first OnFrame; OnDestroy only after an OnWake.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/world/ClassTable.h"

namespace engine {

class Collider;
class Node;

class Component : public Object {
public:
    Node& Owner() const { return *owner; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, and on a node that is active in the hierarchy.
    bool IsLive() const;

    // Removes this component, not its node, at the end of the frame.
    void DestroyComponent();

    // Runs the routine's first step now. Routines stop when the node is deactivated, and none starts on an inactive
    // one.
    RoutineHandle Start(Routine routine) { return Start({}, std::move(routine)); }
    RoutineHandle Start(std::string name, Routine routine);
    // Stops the routines of that name, then starts this one under it.
    RoutineHandle Restart(std::string name, Routine routine);
    void Stop(std::string_view name);
    void StopAllRoutines();
    bool IsRunning(std::string_view name) const;

    // Calls back after a delay in game time, also while the node is inactive, unless this component is gone by then.
    void CallAfter(float seconds, std::function<void()> callback);
    void CancelCalls();

    const ClassTable& Class() const;
    // What a message did: the method's result, or the routine that it started.
    struct Reply {
        bool isReceived = false;
        Value value;
        RoutineHandle routine;
    };
    // Calls a method of the class table by name; its exceptions reach the caller.
    Reply Receive(std::string_view method, const Value& argument = {});

protected:
    // See ClassTable. Call the base class's Describe() to inherit its entries.
    virtual void Describe(ClassTable&) const {}

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // These three reach every woken component on an active node, in creation order.
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    // A HitCircle of this node has begun to touch a wall.
    virtual void OnContact(Collider& /*wall*/) {}

private:
    friend class Collision;
    friend class ClipArea;
    friend class DrawList;
    friend class Renderer;
    friend class Node;
    friend class Scheduler;
    friend class Stages;
    friend class World;

    // Lets the drawing find its components without a type test on every one.
    enum class Role : char { Other, Renderer, Clip };

    // Reaching this base version takes the component off the frame list, so only overriders cost anything.
    virtual void OnFrame() { wantsFrames = false; }

    // Runs whichever of wake, enable and disable is due.
    void Settle();

    Node* owner = nullptr;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    Role role = Role::Other;
    bool isEnabled = true;
    bool hasWoken = false;
    bool isWaking = false;
    bool hasStarted = false;
    bool isSettledLive = false;
    bool isDoomed = false;
    bool wantsFrames = true;
    bool isListed = false;
};

}  // namespace engine
