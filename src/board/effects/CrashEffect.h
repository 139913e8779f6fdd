#pragma once

#include "core/pool/TWRecycler.h"
#include "engine/Vocabulary.h"

// The base of the one-shot effects. The art in its template plays by itself; after a fixed time, or when it is switched
// off, the effect destroys its node. It never goes back to the pool.
class CrashEffect : public TWRecycler {
public:
    void Play() { Start(StartAnimation()); }
    Routine StartAnimation();
    // Its template holds all that it shows.
    void DoDataExchange() {}

protected:
    explicit CrashEffect(float seconds) : duration(seconds) {}

    virtual void OnBegin() {}
    // Not reached by an effect that is cut short.
    virtual void OnEnd() {}
    void OnDisable() override { Owner().Destroy(); }

private:
    float duration;
};
