#pragma once

#include "engine/Vocabulary.h"

// What giving up the current attempt would cost.
struct Stakes {
    static Stakes From(const Value& param) { return {param["daily"].Or(false), param["vivra"].Or(false)}; }
    Value::Dictionary ToParam() const { return {{"daily", daily}, {"vivra", vivra}}; }

    bool daily = false;  // What the attempt has added to today's challenge.
    bool vivra = false;  // The rush medals.
};
