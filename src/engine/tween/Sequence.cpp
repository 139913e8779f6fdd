/*
 * Plays a list of tracks as if they were one. The building methods place parts by start time and
 * stretch the sequence's length to hold them; the Track base then handles delay, loops and
 * callbacks, and asks for a moment of one run. Going forward, the parts are played in order of
 * start; going back or restarting, they are rewound in the opposite order.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/Track.h"

namespace engine {
namespace {

class CallTrack : public Track {
public:
    // A track of no length whose completion is the call. Rewinding it makes it ready to call again
    // in the next run.
    CallTrack(const Object& target, std::function<void()> callback) : Track(target, 0) {
        onComplete = std::move(callback);
    }

private:
    void Show(float, bool) override {}
};

class SequenceTrack : public Track {
public:
    // Progress is turned straight into time, so another ease would bend the timing of all parts.
    explicit SequenceTrack(const Object& target) : Track(target, 0) { ease = Ease::Linear; }

    void Place(float at, const std::shared_ptr<Track>& part) {
        if (!part) return;
        at = std::max(at, 0.0f);
        // Keeps a finished part from killing itself, so that it can be rewound and played again.
        part->isNested = true;
        // An endless part lasts as long as the rest of the sequence, but at least one run.
        length = std::max(length, at + (part->runs < 0 ? part->delay + part->length : part->Duration()));
        // A part goes after those with the same start, so equal starts play in the order they were
        // added.
        parts.insert(std::ranges::upper_bound(parts, at, {}, &Part::start), {at, part});
    }

    void Kill() override {
        Track::Kill();
        for (const Part& part : parts) part.track->Kill();
    }

    void KillPartsOf(const Object& partTarget) override {
        for (const Part& part : parts) {
            // A killed part stays in the list, where PlayTo() and RewindTo() pass over it.
            if (part.track->target.Get() == &partTarget) part.track->Kill();
            part.track->KillPartsOf(partTarget);
        }
    }

    float lastAppendedAt = 0;

private:
    struct Part {
        float start;
        std::shared_ptr<Track> track;
    };

    void Show(float progress, bool isForward) override {
        const double time = static_cast<double>(progress) * length;
        if (!isForward) return RewindParts(time);
        for (std::size_t i = 0; i < parts.size() && IsRunning(); ++i) {
            // A copy, and a loop by index, because a callback of the part may add to the list and
            // move its storage.
            const Part part = parts[i];
            // A part that starts at 1.5 gets -0.5 at time 1, which PlayTo() ignores.
            part.track->PlayTo(time - part.start);
        }
    }

    void Reset() override { RewindParts(-1); }

    // The last first, so that the earliest of several tweens of one value has the final word.
    void RewindParts(double time) {
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->track->RewindTo(time - part->start);
    }

    std::vector<Part> parts;
};

SequenceTrack& TimeLine(const std::shared_ptr<Track>& track) {
    return static_cast<SequenceTrack&>(*track);
}

}  // namespace

Sequence::Sequence(const Object& target) : Tween(Track::Launch(std::make_shared<SequenceTrack>(target))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // Taken before the length grows. After an Append of 0.1 and a Wait of 0.5, the next Append
    // starts at 0.6, and so does a Join after it.
    TimeLine(track).lastAppendedAt = track->length;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(TimeLine(track).lastAppendedAt, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    TimeLine(track).Place(at, tween.track);
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    track->length += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
    return CallAt(track->length, std::move(callback));
}

Sequence Sequence::CallAt(float at, std::function<void()> callback) const {
    // The call track is not launched, so the sequence alone plays it.
    if (track->target) TimeLine(track).Place(at, std::make_shared<CallTrack>(*track->target, std::move(callback)));
    return *this;
}

}  // namespace engine
