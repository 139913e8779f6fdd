// A tween that places other tweens, pauses and calls on a time line. Give a tween its options before adding it; the
// sequence then drives it. An empty sequence still completes, at the next update.
//
//   Sequence(node).Append(node.Tween().Scale(1.2f, 0.1f)).Wait(0.5f).Call(onPeak).Loops(2, Loop::Yoyo).Id("pulse");
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    // It dies with the target, and is killed and completed with the target's tweens.
    explicit Sequence(const Object& target);

    Sequence Append(const Tween& tween) const;
    // Starts together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence Wait(float seconds) const;
    // Calls happen on the way forward only.
    Sequence Call(std::function<void()> callback) const;
    Sequence CallAt(float at, std::function<void()> callback) const;
};

}  // namespace engine
