// A signed length of time in milliseconds. Days(), Hours() and so on are its parts, cut towards zero.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace engine {

// One signed count carries the whole span. The other From functions pass fractions down to
// FromSeconds, so rounding happens once, at the end.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    // Rounds to the nearest millisecond, halves away from zero: 0.0625 seconds is 62.5 and becomes
    // 63.
    static TimeSpan FromSeconds(double seconds) { return {std::llround(seconds * 1000)}; }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // Days do not wrap, unlike the smaller parts: 90,061,000 is 1 day, 1 hour, 1 minute and 1
    // second.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    // The remainder keeps the sign, so -90,000 reads as -1 minute and -30 seconds.
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    // The totals express the whole span in one unit: 90,000 is 1.5 minutes.
    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    TimeSpan operator+(TimeSpan o) const { return {milliseconds + o.milliseconds}; }
    TimeSpan operator-(TimeSpan o) const { return {milliseconds - o.milliseconds}; }
    TimeSpan operator-() const { return {-milliseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace engine
