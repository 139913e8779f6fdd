/*
 * Turns a time since the start into a run and a share of it, eases that share and has the derived
 * class show it. Callbacks fire along the way and may kill the track, which is why IsRunning() is
 * asked again after so many steps.
 */
#include "engine/tween/Track.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/world/WorldState.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of round durations; without this a tween would take one frame more.
constexpr double kTimeTolerance = 2e-5;

void CallBack(const std::function<void()>& callback) {
    // A copy, because the callback may replace itself.
    if (callback) Guarded(std::function(callback));
}

}  // namespace

Tween Track::Launch(std::shared_ptr<Track> track) {
    World::Get().State().tracks.push_back(track);
    return Tween(std::move(track));
}

float Track::Duration() const {
    return runs < 0 ? std::numeric_limits<float>::infinity() : delay + length * static_cast<float>(runs);
}

std::pair<int, float> Track::Locate(double time) const {
    // The end belongs to the last run at share 1, not to the start of a run after it.
    if (runs >= 0 && time + delay + kTimeTolerance >= Duration()) return {runs - 1, 1};
    // Avoids a division by zero; an endless track of no length stays in its present run.
    if (length <= 0) return {currentRun, 1};
    const double position = std::max(time, 0.0) / length;
    // With a length of 2, time 5 is position 2.5: run 2, half way.
    return {static_cast<int>(position), static_cast<float>(position - std::floor(position))};
}

void Track::ShowRun(int run, float share, bool mayCallBack) {
    const bool isWayBack = loop == Loop::Yoyo && run % 2 == 1;
    const float progress = Eased(ease, isWayBack ? 1 - share : share, strength, length > 0 ? period / length : 0);
    Show(progress, mayCallBack && !isWayBack);
}

void Track::PlayTo(double time) {
    if (!IsRunning() || isAtEnd || time + kTimeTolerance < delay) return;
    // onStart comes before Begin(), so a derived class begins from what the callback has set.
    if (!std::exchange(hasBegun, true)) {
        CallBack(onStart);
        if (!IsRunning()) return;
        Begin();
    }

    isReset = false;
    const auto [run, share] = Locate(time - delay);
    // Catches up on runs that a long step passed over. With a length of 1, going from run 0 to
    // time 3.5 shows three ends and calls onLoop three times, then shows run 3 at 0.5.
    while (currentRun < run && IsRunning()) {
        ShowRun(currentRun++, 1, true);
        if (IsRunning()) CallBack(onLoop);
        if (IsRunning() && loop == Loop::Restart) Reset();
    }
    if (IsRunning()) ShowRun(currentRun, share, true);
    if (IsRunning()) CallBack(onUpdate);
    if (!IsRunning() || isAtEnd || run != runs - 1 || share < 1) return;

    isAtEnd = true;
    // Killed before the last callbacks, so that they find the track no longer running. A nested
    // one lives on for rewinding.
    if (!isNested) Kill();
    CallBack(onLoop);
    CallBack(onComplete);
}

void Track::RewindTo(double time) {
    // Nothing to undo: the part has not begun, is already reset, or still rests at its end.
    if (!IsRunning() || !hasBegun || isReset || time > Duration()) return;
    const auto [run, share] = time <= delay ? std::pair(0, 0.0f) : Locate(time - delay);
    isAtEnd = false;
    currentRun = run;
    if (time <= delay) {
        isReset = true;
        Reset();
    } else {
        ShowRun(run, share, false);
    }
}

}  // namespace engine
