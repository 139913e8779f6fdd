// A state machine of named animations, on game time. A state is a function that poses the nodes for a progress of 0..1.
// Whenever the animator is enabled it starts in the state that was added first, with its booleans off.
//
//   animator.AddState("idle", {.length = 2, .loop = true}, [wing](float t) { wing->SetLocalRotation(Wave(t) * 8); });
//   animator.AddState("shake", {.length = 0.4f, .next = "idle"}, ...);
//   animator.AddTransition("idle", "flying", "fly", true);
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/world/Node.h"

namespace engine {

struct AnimationTiming {
    float length = 1;
    bool loop = false;
    // The state that follows when this one ends; without one it holds its last pose.
    std::string next;
};

class Animator : public Component {
public:
    using Pose = std::function<void(float progress)>;

    Animator& AddState(std::string name, AnimationTiming timing, Pose pose = {});
    // Leaves `from` (any state, when empty) for `to` as soon as the boolean has that value.
    Animator& AddTransition(std::string from, std::string to, std::string boolean, bool value);

    // Starts the state from its beginning and poses it at once. An unknown state is a logged error.
    void Play(std::string_view state);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return trueBooleans.contains(name); }

    std::string StateName() const { return states.empty() ? "" : states[current].name; }
    float StateLength() const { return states.empty() ? 0 : states[current].timing.length; }
    // The time in the state over its length. It keeps growing past 1.
    float StateProgress() const { return StateLength() > 0 ? elapsed / StateLength() : 1; }

protected:
    void Describe(ClassTable& table) const override;
    void OnEnable() override { ApplyPose(); }
    void OnDisable() override;

private:
    struct State {
        std::string name;
        AnimationTiming timing;
        Pose pose;
    };
    struct Link {
        std::string from;
        std::string to;
        std::string boolean;
        bool value;
    };

    void OnFrame() override;
    void ApplyPose();

    std::vector<State> states;
    std::vector<Link> links;
    std::set<std::string, std::less<>> trueBooleans;
    std::size_t current = 0;
    float elapsed = 0;
};

struct Keyframe {
    float time;
    float value;
    // Of the way to this key.
    Ease ease = Ease::InOutSine;
};

// The value at a time, between keys in ascending order: Keyed(t, {{0, 1}, {0.3f, 1.2f}, {1, 1}}).
float Keyed(float time, std::initializer_list<Keyframe> keys);

// A sine with one full swing from 0 to 1.
inline float Wave(float turns) {
    return std::sin(turns * 2 * kPi);
}

}  // namespace engine
