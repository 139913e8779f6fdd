/*
 * Plays one of several named states, each a timing and a pose function that receives the progress.
 * Each frame first looks for a transition whose boolean matches, and only without one advances the
 * time and applies the pose. A state that does not loop can lead on to a next one.
 */
#include "engine/effects/Animator.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/world/Time.h"

namespace engine {

Animator& Animator::AddState(std::string name, AnimationTiming timing, Pose pose) {
    states.push_back({std::move(name), std::move(timing), std::move(pose)});
    return *this;
}

Animator& Animator::AddTransition(std::string from, std::string to, std::string boolean, bool value) {
    links.push_back({std::move(from), std::move(to), std::move(boolean), value});
    return *this;
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) return Log::Error(fmt::format("{} has no animation '{}'", Owner().Path(), state));
    // Stored as an index, which stays valid when adding states moves the vector.
    current = found - states.begin();
    elapsed = 0;
    ApplyPose();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        trueBooleans.emplace(name);
    } else {
        trueBooleans.erase(std::string(name));
    }
}

void Animator::Describe(ClassTable& table) const {
    table.Property("State", &Animator::StateName);
}

void Animator::OnDisable() {
    current = 0;
    elapsed = 0;
    trueBooleans.clear();
}

void Animator::OnFrame() {
    if (states.empty()) return;
    const State& state = states[current];
    // Links are tried in the order they were added and the first match wins, so at most one is
    // taken per frame.
    for (const Link& link : links) {
        // A link without a source leads from any state but its own target; otherwise it would
        // restart that state every frame.
        const bool leadsOn = link.from.empty() ? link.to != state.name : link.from == state.name;
        if (leadsOn && GetBool(link.boolean) == link.value) return Play(link.to);
    }
    // Taken before the time advances, so the frame that crosses the end still shows the final
    // pose. With length 1, going from 0.9 to 1.1 applies the pose; the frame after does not.
    const bool wasOver = !state.timing.loop && elapsed > state.timing.length;
    elapsed += Time::Delta();
    if (wasOver) return;
    ApplyPose();
    if (StateProgress() >= 1 && !state.timing.loop && !state.timing.next.empty()) Play(state.timing.next);
}

void Animator::ApplyPose() {
    if (states.empty() || !states[current].pose) return;
    const float progress = StateProgress();
    // A loop keeps only the fraction, so 2.25 becomes 0.25, while a single run stops at 1.
    states[current].pose(states[current].timing.loop ? progress - std::floor(progress) : std::min(progress, 1.0f));
}

// Needs at least one key, in order of time. Times outside the range give the first or last value;
// between two keys, the later one's easing applies.
float Keyed(float time, std::initializer_list<Keyframe> keys) {
    const Keyframe* next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace engine
