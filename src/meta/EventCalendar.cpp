/*
 * Decides from the local clock, the player's progress and the saved settings which events are due.
 * Each call reads them afresh, so an answer can change from one call to the next.
 */
#include "meta/EventCalendar.h"

#include "core/director/Director.h"
#include "meta/Progress.h"
#include "meta/rush/VivraRush.h"

namespace EventCalendar {

int ChallengeIndex() {
    return static_cast<int>(Clock::Now().DayOfWeek());
}

bool IsChallengeBreak() {
    return Clock::Now().Hour() == 0;
}

bool IsChallengeDue() {
    return Progress::IsCleared(Progress::kChallengeGate) && !IsChallengeBreak() && !Director::ClearLastLevel() &&
           Settings().GetString(Director::kChallengeDayKey) != Clock::Now().Format(Director::kDayFormat);
}

bool IsRushDue() {
    constexpr int kStartHour = 18;
    // Hours run from 0 to 23, so the rush can be due from 18:00 until midnight.
    return Progress::IsCleared(Progress::kRushGate) && Clock::Now().Hour() >= kStartHour &&
           !Director::ClearLastLevel() && !VivraRush::Instance().IsVivraRushToday();
}

}  // namespace EventCalendar
