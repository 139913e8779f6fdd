#pragma once

#include "core/pool/TWRecycler.h"

// The twinkle on a Copy bubble (pool template "CopyShine").
class CopyShineHandler : public TWRecycler {
public:
    // Its template holds all that it shows.
    void DoDataExchange() {}
};
