// What a Tween handle points at: something with a length that can be played to any time. The base deals with the delay,
// the loops and the callbacks; a derived class shows a moment of one run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Track {
public:
    Track(const Object& target, float length) : target(target), length(std::max(length, 0.0f)) {}
    virtual ~Track() = default;

    // Hands a new track to the world, which plays it from the next update on.
    static Tween Launch(std::shared_ptr<Track> track);

    bool IsRunning() const { return !isOver && target; }
    float Duration() const;
    // Plays to a time since the track's start, with the callbacks on the way there.
    void PlayTo(double time);
    // Shows an earlier time without calling back; a sequence does this to its parts when it turns round or restarts.
    void RewindTo(double time);
    virtual void Kill() { isOver = true; }
    virtual void KillPartsOf(const Object& /*partTarget*/) {}

    Ref<const Object> target;
    std::string id;
    // Of one run.
    float length;
    float delay = 0;
    int runs = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float strength = 0;
    float period = 0;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onLoop;
    std::function<void()> onComplete;
    double elapsed = 0;
    bool ignoresTimeScale = false;
    // A part of a sequence, which plays it.
    bool isNested = false;
    bool isOver = false;

protected:
    virtual void Begin() {}
    // Back to before the start of a run.
    virtual void Reset() { Show(0, false); }
    // `progress` is eased; it goes down on a yoyo's way back.
    virtual void Show(float progress, bool isForward) = 0;

private:
    void ShowRun(int run, float share, bool mayCallBack);
    // The run that a time after the delay falls into, and how far into it.
    std::pair<int, float> Locate(double time) const;

    int currentRun = 0;
    bool hasBegun = false;
    bool isAtEnd = false;
    // Rewound to before its start, so that there is nothing more to undo.
    bool isReset = false;
};

}  // namespace engine
