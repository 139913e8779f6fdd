#pragma once

#include "core/pool/TWRecycler.h"
#include "engine/Vocabulary.h"

// The puff where a bubble loses its hold (pool template "DropAnimation"). It goes back to the pool when it is over.
class DropAnimationHandler : public TWRecycler {
public:
    Ref<Node> drop;

    void StartAnimation();
    void Destroy();
};
