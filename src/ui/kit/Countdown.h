// The once-a-second countdown of the timed features, by the local wall clock.
#pragma once

#include <functional>
#include <string>

#include "engine/Vocabulary.h"

class Countdown {
public:
    // "05:03:09", or `longText`, when there is one, while a whole day or more is left.
    static std::string Format(TimeSpan left, std::string_view longText = {});
    // Calls `show` at once and then every second. Ends when no time is left, without showing that.
    static Routine CoTick(DateTime end, std::function<void(TimeSpan left)> show);
    // The same for an end that may move while it runs, such as one that a clock set back brings nearer: `end` is asked
    // again at every tick.
    static Routine CoTick(std::function<DateTime()> end, std::function<void(TimeSpan left)> show);
    static Routine CoShow(Ref<Label> label, DateTime end, const std::string& longText = {},
                          const std::string& prefix = {});
    static Routine CoShow(Ref<Label> label, std::function<DateTime()> end);
};
