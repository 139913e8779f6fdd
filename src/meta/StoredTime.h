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

// The time stored under the key, which it also writes: one that lies more than `mostAhead` after the clock was written
// while the clock was set ahead, and would hold its feature back until that date came; it is taken as now, and stored
// and saved so.
engine::DateTime ClampAndSave(std::string_view key, engine::TimeSpan mostAhead);

}  // namespace StoredTime
