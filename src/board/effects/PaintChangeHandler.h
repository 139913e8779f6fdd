#pragma once

#include "core/pool/TWRecycler.h"
#include "engine/Vocabulary.h"

// The flash on a bubble that changes colour (pool template "PaintChange"). It destroys its node when it is over or
// switched off.
class PaintChangeHandler : public TWRecycler {
public:
    void StartAnimation() {
        CallAfter(kDuration, [this] { Destroy(); });
    }
    void Destroy() { Owner().Destroy(); }
    // Its template holds all that it shows.
    void DoDataExchange() {}

protected:
    void OnDisable() override { Destroy(); }

private:
    static constexpr float kDuration = 2;
};
