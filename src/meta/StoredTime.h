#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

// Local times as the timed features keep them in the settings and the user record.
namespace StoredTime {

inline constexpr const char* kNone = "NONE";

// A text that is no time, kNone included, is the earliest date.
inline engine::DateTime Parse(std::string_view stored) {
    return engine::DateTime::Parse(stored).value_or(engine::DateTime());
}

inline std::string Format(engine::DateTime time) {
    return time.Format("yyyy/MM/dd HH:mm:ss");
}

// The time stored under the key, which it also writes: one that lies more than `mostAhead` after now is taken as now +
// `mostAhead`, and stored and saved so. Such a time was written while the clock was set ahead, or before the clock was
// set back, and would hold its feature back for longer than its longest wait. Storing the result fixes the end of the
// wait, which a later reading then finds as it is.
engine::DateTime ClampAndSave(std::string_view key, engine::TimeSpan mostAhead);

}  // namespace StoredTime
