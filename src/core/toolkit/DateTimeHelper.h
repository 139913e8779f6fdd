#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Tarnwell {

// Short English phrases for moments and spans of time.
class DateTimeHelper {
public:
    static constexpr int SECOND = 1;
    static constexpr int MINUTE = 60 * SECOND;
    static constexpr int HOUR = 60 * MINUTE;
    static constexpr int DAY = 24 * HOUR;
    static constexpr int MONTH = 30 * DAY;

    // For a UTC moment: "3 Hours Ago", "Tomorrow".
    static std::string GetFriendlyRelativeTime(engine::DateTime moment);
    // For the time since a local moment: "3 Hrs", "10 Min from Now".
    static std::string ToRelativeDate(engine::DateTime moment);
    static std::string ToRelativeDate(engine::TimeSpan span);
    // Midnight of the latest `firstDay` on or before the moment.
    static engine::DateTime StartOfWeek(engine::DateTime moment, engine::Weekday firstDay);
};

}  // namespace Tarnwell
