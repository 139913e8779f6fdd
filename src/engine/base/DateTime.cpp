/*
 * Converts between calendar fields and a single count of milliseconds since 0001-01-01, using the
 * calendar of std::chrono. Parse checks its fields and then uses the constructor, which adds
 * through operator+, where the range is enforced. The getters work the other way, from the count
 * back to a day, and Format builds on them.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr sys_days kFirstDay = year(1) / 1 / 1;
// The last millisecond of 9999-12-31, one before the year 10000 begins.
constexpr std::int64_t kLastMoment = (sys_days(year(10000) / 1 / 1) - kFirstDay).count() * kMillisecondsPerDay - 1;

sys_days DayOf(TimeSpan sinceYearOne) {
    return kFirstDay + days(sinceYearOne.Days());
}

// Takes one of the separators, when some are given, and then up to `maxDigits` digits off the front; -1 on failure.
int TakeNumber(std::string_view& text, std::string_view separators, std::size_t maxDigits) {
    if (!separators.empty()) {
        if (text.empty() || separators.find(text.front()) == std::string_view::npos) return -1;
        text.remove_prefix(1);
    }
    int number = 0;
    std::size_t digits = 0;
    for (; digits < std::min(maxDigits, text.size()) && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        number = number * 10 + (text[digits] - '0');
    }
    text.remove_prefix(digits);
    return digits > 0 ? number : -1;
}

}  // namespace

DateTime::DateTime(int y, int m, int d, int hour, int minute, int second) {
    // The day is added as a plain offset from the first of the month, so one too many rolls over:
    // 2023-02-30 becomes March 2. The month has no such leeway and must be 1 to 12.
    const auto dayNumber = (sys_days(year(y) / m / 1) - kFirstDay).count() + d - 1;
    *this = *this + TimeSpan{dayNumber * kMillisecondsPerDay + ((hour * 60LL + minute) * 60 + second) * 1000};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Each call eats its part off the front, so the order matters. "2024-3-5 7:05" gives 2024, 3,
    // 5, 7 and 5, with 0 seconds.
    const int y = TakeNumber(text, "", 4);
    const int m = TakeNumber(text, "-/", 2);
    const int d = TakeNumber(text, "-/", 2);
    const bool hasTime = !text.empty();
    const int hour = hasTime ? TakeNumber(text, " T", 2) : 0;
    // An hour alone is refused: with nothing left to read, this gives -1.
    const int minute = hasTime ? TakeNumber(text, ":", 2) : 0;
    const int second = text.empty() ? 0 : TakeNumber(text, ":", 2);

    // Leftover text fails as well, and the minimum catches the -1 of any part that couldn't be
    // read.
    if (!text.empty() || y < 1 || std::min({m, d, hour, minute, second}) < 0) return std::nullopt;
    if (!(year(y) / m / d).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(y, m, d, hour, minute, second);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string result;
    while (!pattern.empty()) {
        // The length of the run of equal characters is the minimum width: "M" gives 3, "MM" gives
        // 03, and both give 12 in December.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const auto append = [&](auto number) { result += fmt::format("{:0{}}", number, run); };
        switch (pattern.front()) {
            case 'y': append(run <= 2 ? Year() % 100 : Year()); break;
            case 'M': append(Month()); break;
            case 'd': append(Day()); break;
            case 'H': append(Hour()); break;
            case 'm': append(Minute()); break;
            case 's': append(Second()); break;
            case 'f': append(sinceYearOne.milliseconds % 1000); break;
            default: result += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return result;
}

int DateTime::Year() const {
    return static_cast<int>(year_month_day(DayOf(sinceYearOne)).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(sinceYearOne)).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(sinceYearOne)).day()));
}
Weekday DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so the order of the Weekday enumerators must stay as it
    // is.
    return static_cast<Weekday>(weekday(DayOf(sinceYearOne)).c_encoding());
}
TimeSpan DateTime::TimeOfDay() const {
    return {sinceYearOne.milliseconds % kMillisecondsPerDay};
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Limiting the step first keeps the sum below from overflowing, however large the span; the
    // second clamp then keeps the result within the calendar.
    const std::int64_t step = std::clamp(span.milliseconds, -kLastMoment, kLastMoment);
    DateTime result;
    result.sinceYearOne.milliseconds = std::clamp<std::int64_t>(sinceYearOne.milliseconds + step, 0, kLastMoment);
    return result;
}

}  // namespace engine
