/*
 * Makes tweens of values and sets their options. Floats, colours and vectors are all packed into a
 * Vec4, so that one kind of track serves them. A handle only shares its track: the option methods
 * write to the track and return another handle to it, so a chain of calls configures one
 * animation. On an empty handle they do nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/tween/ValueTrack.h"

namespace engine {
namespace {

Vec4 Packed(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Tween Launch(const Object& target, ValueTrack::Getter get, ValueTrack::Setter set, Vec4 to, float seconds) {
    return Track::Launch(std::make_shared<ValueTrack>(target, std::move(get), std::move(set), to, seconds));
}

// Null for an empty handle as well as for a track of another kind, such as a sequence, so From(),
// By() and FullTurns() leave those alone.
ValueTrack* AsValue(const std::shared_ptr<Track>& track) {
    return dynamic_cast<ValueTrack*>(track.get());
}

}  // namespace

Tween Tween::Float(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    // The getter returns the fixed start, whatever the target's value is when the tween begins.
    return Float(target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Float(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                   float seconds) {
    // The number fills all four components, and x is read back.
    return Launch(target, [get] { return Vec4(get()); }, [set](const Vec4& v) { set(v.x); }, Vec4(to), seconds);
}

Tween Tween::Colour(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float seconds) {
    return Launch(
        target, [get] { return Packed(get()); }, [set](const Vec4& v) { set({v.x, v.y, v.z, v.w}); }, Packed(to),
        seconds);
}

Tween Tween::Vector(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                    float seconds) {
    return Launch(
        target, [get] { return Vec4(get(), 0); }, [set](const Vec4& v) { set(Vec3(v)); }, Vec4(to, 0), seconds);
}

Tween Tween::From() const {
    if (ValueTrack* value = AsValue(track)) value->Reverse();
    return *this;
}

Tween Tween::By() const {
    if (ValueTrack* value = AsValue(track)) value->isRelative = true;
    return *this;
}

Tween Tween::FullTurns() const {
    if (ValueTrack* value = AsValue(track)) value->isAngle = false;
    return *this;
}

// The enum needs its namespace here, as the method of the same name hides it within the class.
Tween Tween::Ease(engine::Ease ease, float strength, float period) const {
    if (track) std::tie(track->ease, track->strength, track->period) = std::tuple(ease, strength, period);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // A negative delay counts as none, which keeps Duration() from falling below the length of the
    // runs.
    if (track) track->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
    // A count of 0 would leave no last run to end in, so it becomes 1. Negative counts are kept,
    // as the track takes them for endless.
    if (track) std::tie(track->runs, track->loop) = std::pair(count != 0 ? count : 1, kind);
    return *this;
}

Tween Tween::Id(std::string id) const {
    if (track) track->id = std::move(id);
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (track) track->ignoresTimeScale = true;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (track) track->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (track) track->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnLoop(std::function<void()> callback) const {
    if (track) track->onLoop = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (track) track->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    return track && track->IsRunning();
}
float Tween::Duration() const {
    return track ? track->Duration() : 0;
}

void Tween::Kill() const {
    // The call is virtual: killing a sequence kills its parts too.
    if (track) track->Kill();
}

void Tween::Complete() const {
    // A callback may overwrite this very handle.
    const auto kept = track;
    // Playing to the full duration goes through what is left, not straight to the last value. An
    // unbegun tween of three runs of 1 second and a delay of 0.5 plays to 3.5: it calls onStart
    // once, onLoop three times and onComplete once. A track that is over ignores the call. An
    // endless one has no finite time to play to, hence the test.
    if (kept && kept->runs >= 0) Guarded([&] { kept->PlayTo(kept->Duration()); });
}

}  // namespace engine
