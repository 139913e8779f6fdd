/*
 * Works out whether a daily reward is due and for which day, from a flag for each day and the time
 * of the last reward. Both live in the settings store and are read afresh on each call.
 * IsRewardDay looks at the time alone, GetRewardDay needs it to be true, and MarkTodayReward
 * records the result.
 */
#include "core/toolkit/DailyReward.h"

#include "engine/Vocabulary.h"
#include "services/diagnostics/Debugger.h"

namespace Tarnwell {
namespace {

constexpr const char* kLastRewardKey = "TarnwellDailyRewardDateTime";

std::string DayKey(int day) {
    return "TarnwellDailyReward" + std::to_string(day);
}

std::optional<DateTime> LastReward() {
    // Text that does not parse as a date gives nothing, which the callers take as no reward so
    // far.
    return DateTime::Parse(Settings().GetString(kLastRewardKey));
}

// Beyond the limit when all are received.
int FirstDayNotReceived() {
    // With days 1 and 2 received this gives 3; with all 7 of 7 received it gives 8.
    int day = 1;
    while (day <= DailyReward::limit && Settings().GetInt(DayKey(day)) != 0) ++day;
    return day;
}

int DayByTheCalendar() {
    const std::optional<DateTime> last = LastReward();
    if (!last) return 1;
    int lastReceived = DailyReward::kNoDay;
    for (int day = 1; day <= DailyReward::limit; ++day) {
        if (DailyReward::HasRecivedReward(day)) lastReceived = day;
    }
    // With day 3 the highest received and two days gone by, this gives 5, so the reward of day 4
    // is lost.
    return lastReceived + (Clock::Now() - *last).Days();
}

}  // namespace

bool DailyReward::IsRewardDay() {
    const std::optional<DateTime> last = LastReward();
    if (!last) return true;
    // The 24 hours must be exceeded, not just reached. By calendar day, a reward taken shortly
    // before midnight is followed by one shortly after it.
    return timeType == TIME_TYPE::HOUR_24 ? last->AddDays(1) < Clock::Now() : last->Date() != Clock::Today();
}

int DailyReward::GetRewardDay() {
    Debugger::Assert(IsRewardDay(), "DailyReward.GetRewardDay : IsRewardDay false");
    const int day = isProgressive ? FirstDayNotReceived() : DayByTheCalendar();
    if (day <= limit) return day;
    if (!isRepeatDailyReward) return kNoDay;
    ResetRewardDays();
    return 1;
}

void DailyReward::MarkTodayReward() {
    // Must come before the new time is written, since GetRewardDay asserts that a reward is due
    // and may count from the old time.
    Settings().SetInt(DayKey(GetRewardDay()), 1);
    Settings().SetString(kLastRewardKey, Clock::Now().Format("yyyy/MM/dd HH:mm:ss"));
    Settings().Save();
}

bool DailyReward::HasRecivedReward(int day) {
    return Settings().GetInt(DayKey(day)) > 0;
}

void DailyReward::ResetRewardDays() {
    // The time of the last reward stays, so a reset alone does not make a reward due.
    for (int day = 1; day <= limit; ++day) {
        Settings().SetInt(DayKey(day), 0);
        Settings().Save();
    }
}

}  // namespace Tarnwell
