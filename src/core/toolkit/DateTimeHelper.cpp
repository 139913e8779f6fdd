/*
 * Turns moments and spans into short English phrases and finds the start of a week. Both phrase
 * makers drop the sign of the span and return at the first limit it stays under, so the checks
 * must run from short to long; the sign then only picks the wording for past or future.
 * GetFriendlyRelativeTime compares with the UTC clock and ToRelativeDate with Clock::Now(), so a
 * moment of the wrong kind is off by the time zone.
 */
#include "core/toolkit/DateTimeHelper.h"

#include <fmt/format.h>

#include "engine/Vocabulary.h"

namespace Tarnwell {
namespace {

constexpr int kDaysInWeek = 7;
// Months and years have fixed lengths here, so the phrases are approximate and do not follow the
// calendar.
constexpr int kDaysInMonth = 30;
constexpr int kDaysInYear = 365;

TimeSpan Absolute(TimeSpan span) {
    return span < TimeSpan() ? -span : span;
}

std::string OneOrMore(int count, const char* unit) {
    // A count of 0 reads as one too. This matters for 360 to 364 days, which are past twelve
    // 30-day months but give 0 when divided by 365: they read "One Year".
    return count < 2 ? fmt::format("One {}", unit) : fmt::format("{} {}s", count, unit);
}

// Each unit takes over a little before it is full, where rounding would reach it anyway.
std::string ShortPhrase(TimeSpan span) {
    const double minutes = span.TotalMinutes();
    const double days = span.TotalDays();
    if (minutes < 0.75) return "Seconds";
    if (minutes < 1.5) return "1 Min";
    if (minutes < 45) return fmt::format("{} Min", std::lrint(minutes));
    if (minutes < 90) return "1 Hr";
    // Rounds to the nearest hour, and halves to the even one by default: 90 minutes are 1.5 hours
    // and read "2 Hrs", and 23.6 hours read "24 Hrs".
    if (days < 1) return fmt::format("{} Hrs", std::lrint(span.TotalHours()));
    if (days < 2) return "1 Day";
    if (days < kDaysInMonth) return fmt::format("{} Days", span.Days());
    if (days < 2 * kDaysInMonth) return "a Month";
    // Integer division drops the rest: 89 days read "2 Months" and 364 days "12 Months".
    if (days < kDaysInYear) return fmt::format("{} Months", span.Days() / kDaysInMonth);
    if (days < 2 * kDaysInYear) return "a Year";
    return fmt::format("{} Years", span.Days() / kDaysInYear);
}

}  // namespace

std::string DateTimeHelper::GetFriendlyRelativeTime(DateTime moment) {
    const DateTime now = Clock::UtcNow();
    // Holds only for the exact same instant; anything else goes through the seconds below.
    if (moment == now) return "Right Now!";

    const bool isPast = moment < now;
    const TimeSpan span = Absolute(now - moment);
    const double seconds = span.TotalSeconds();
    const auto relative = [isPast](const std::string& amount) { return isPast ? amount + " Ago" : "In " + amount; };

    if (seconds < MINUTE) {
        if (span.Seconds() == 1) return isPast ? "One Second Ago" : "in one second";
        return isPast ? fmt::format("{} Seconds Ago", span.Seconds()) : fmt::format("in {} seconds", span.Seconds());
    }
    if (seconds < 2 * MINUTE) return relative("A Minute");
    if (seconds < 45 * MINUTE) return relative(fmt::format("{} Minutes", span.Minutes()));
    if (seconds < 90 * MINUTE) return relative("An Hour");
    if (seconds < DAY) return relative(fmt::format("{} Hours", span.Hours()));
    if (seconds < 2 * DAY) return isPast ? "Yesterday" : "Tomorrow";
    if (seconds < MONTH) return relative(fmt::format("{} Days", span.Days()));
    // 45 days divide to 1 and read "One Month"; 60 days read "2 Months".
    if (seconds < 12 * MONTH) return relative(OneOrMore(span.Days() / kDaysInMonth, "Month"));
    return relative(OneOrMore(span.Days() / kDaysInYear, "Year"));
}

std::string DateTimeHelper::ToRelativeDate(DateTime moment) {
    return ToRelativeDate(Clock::Now() - moment);
}

std::string DateTimeHelper::ToRelativeDate(TimeSpan span) {
    // A past moment gets no suffix, so three hours ago is just "3 Hrs".
    return ShortPhrase(Absolute(span)) + (span < TimeSpan() ? " from Now" : "");
}

DateTime DateTimeHelper::StartOfWeek(DateTime moment, Weekday firstDay) {
    // Adding a week before the remainder keeps it from going negative. For a day numbered 0 and a
    // first day numbered 1, (0 - 1 + 7) % 7 steps back 6 days.
    const int daysSince =
        (static_cast<int>(moment.DayOfWeek()) - static_cast<int>(firstDay) + kDaysInWeek) % kDaysInWeek;
    return moment.Date().AddDays(-daysSince);
}

}  // namespace Tarnwell
