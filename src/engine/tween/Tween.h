// A handle to a running animation of one value. Tweens are made by `node.Tween()`, `renderer.Tween()` and the functions
// here, and start by themselves at the next update. They follow the time scale, run on inactive nodes, and die silently
// with their target. A routine can wait for one to complete or be killed.
//
//   lid.Tween().LocalY(2, 0.4f).By().Ease(Ease::OutBack).Id("lid").OnComplete([this] { Open(); });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class Track;

enum class Loop { Restart, Yoyo };

class Tween {
public:
    static constexpr int kForever = -1;

    // An empty handle, on which everything does nothing.
    Tween() = default;
    explicit Tween(std::shared_ptr<Track> track) : track(std::move(track)) {}

    // Any float, colour or vector of the target. `get` is read when the tween begins.
    static Tween Float(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Float(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                       float seconds);
    static Tween Colour(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                        float seconds);
    static Tween Vector(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                        float seconds);

    // The given value is the start, applied at once; the tween runs back to the value there was.
    Tween From() const;
    // The given value is an offset from the start. Put it before From().
    Tween By() const;
    // A rotation takes the whole way to its angle instead of the shortest.
    Tween FullTurns() const;
    // Out-quad by default, linear for sequences. `period` is in seconds; see Eased().
    Tween Ease(engine::Ease ease, float strength = 0, float period = 0) const;
    Tween Delay(float seconds) const;
    // `count` runs in all (a yoyo's way back is a run); any negative count is for ever.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween Id(std::string id) const;
    Tween IgnoreTimeScale() const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    // At the end of each run.
    Tween OnLoop(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    explicit operator bool() const { return track != nullptr; }
    bool IsRunning() const;
    // Of all runs, with the delay; infinite for an endless tween.
    float Duration() const;
    // Stops where it is, without calling back.
    void Kill() const;
    // Jumps to the end and calls back. An endless tween runs on.
    void Complete() const;

    Suspension operator co_await() const {
        return Until([tween = *this] { return !tween.IsRunning(); });
    }

protected:
    friend class Sequence;
    std::shared_ptr<Track> track;
};

}  // namespace engine
