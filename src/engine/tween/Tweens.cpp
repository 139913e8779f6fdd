/*
 * Looks up running tracks in the world state's list by id or target, kills, completes or counts
 * them, and moves that list on by a frame. The queries hand out a fresh list of handles, so
 * completing works on that and not on the world's own. Nested tracks are left out of the queries
 * and not advanced here. AdvanceTweens plays first and removes afterwards, so indices hold while
 * callbacks run.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Log.h"
#include "engine/tween/Track.h"
#include "engine/world/Time.h"
#include "engine/world/WorldState.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<Track>>& Tracks() {
    return World::Get().State().tracks;
}

// A copy, because completing one may start others.
template <class Predicate>
std::vector<Tween> Running(Predicate matches) {
    std::vector<Tween> found;
    for (const auto& track : Tracks()) {
        if (!track->isNested && matches(*track) && track->IsRunning()) found.emplace_back(track);
    }
    return found;
}

std::vector<Tween> WithId(std::string_view id) {
    return Running([id](const Track& track) { return !id.empty() && track.id == id; });
}

std::vector<Tween> WithTarget(const Object& target) {
    return Running([&](const Track& track) { return track.target.Get() == &target; });
}

std::vector<Tween> All() {
    return Running([](const Track&) { return true; });
}

}  // namespace

void Tweens::Kill(std::string_view id) {
    std::ranges::for_each(WithId(id), &Tween::Kill);
}

void Tweens::Kill(const Object& target) {
    // Goes through the list itself, so nested tracks are killed as well, which WithTarget would
    // leave out.
    for (const auto& track : Tracks()) {
        if (track->target.Get() == &target) track->Kill();
        track->KillPartsOf(target);
    }
}

void Tweens::Complete(std::string_view id) {
    std::ranges::for_each(WithId(id), &Tween::Complete);
}
void Tweens::Complete(const Object& target) {
    std::ranges::for_each(WithTarget(target), &Tween::Complete);
}
void Tweens::CompleteAll() {
    std::ranges::for_each(All(), &Tween::Complete);
}
bool Tweens::IsRunning(std::string_view id) {
    return !WithId(id).empty();
}
bool Tweens::IsRunning(const Object& target) {
    return !WithTarget(target).empty();
}
int Tweens::Count() {
    return static_cast<int>(All().size());
}

void AdvanceTweens() {
    auto& tracks = Tracks();
    // Those made meanwhile start in the next frame.
    for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
        // Refers to the Track, not to the vector's element, so it stays good when a callback adds
        // tracks and the vector moves its storage.
        Track& track = *tracks[i];
        if (track.isNested) continue;
        track.elapsed += track.ignoresTimeScale ? Time::RealDelta() : Time::Delta();
        try {
            track.PlayTo(track.elapsed);
        } catch (...) {
            Log::CaughtException();
            // Ends only the track that threw, so it does not throw again next frame; the rest
            // still advance.
            track.Kill();
        }
    }
    // Their callbacks' captures are freed only once the list is whole again.
    std::vector<std::shared_ptr<Track>> ended;
    std::erase_if(tracks, [&](const auto& track) {
        if (!track->isNested && track->IsRunning()) return false;
        if (!track->isNested) track->Kill();
        // The copied pointer keeps the track alive past the erasing of its element.
        ended.push_back(track);
        return true;
    });
}

}  // namespace engine
