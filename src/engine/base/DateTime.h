// A calendar date with a time of day, to the millisecond and without a zone. The default is the earliest date,
// 0001-01-01 00:00:00.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    // Reads year, month and day joined by '-' or '/', optionally followed by a blank or 'T' and "HH:mm[:ss]".
    static std::optional<DateTime> Parse(std::string_view text);
    // The pattern may hold yyyy, yy, MM, M, dd, d, HH, H, mm, ss and fff; other characters stand for themselves.
    std::string Format(std::string_view pattern) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    // From 1.
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    // Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    // Stays within the years 1 to 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return sinceYearOne - other.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceYearOne;
};

}  // namespace engine
