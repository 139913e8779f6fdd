#pragma once

#include "core/pool/TWRecycler.h"
#include "engine/Vocabulary.h"

// The trail behind a flying bubble (pool template "Tail").
class TailParticleHandler : public TWRecycler {
public:
    Ref<Trail> tr;

    // Erases the trail drawn so far.
    void Clear() { tr->Clear(); }
};
