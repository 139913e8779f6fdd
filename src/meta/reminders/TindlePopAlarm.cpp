/*
 * Replaces all of the game's reminders in one pass: the old ones are cancelled and their stored
 * keys removed, then the daily texts, the reward, the free spin and the rush are registered from
 * the current state. Each registering method checks for itself whether the player wants reminders,
 * so with notices off a pass only clears.
 */
#include "meta/reminders/TindlePopAlarm.h"

#include "data/DataContainer.h"
#include "engine/Vocabulary.h"
#include "meta/Progress.h"
#include "meta/events/DailyReward.h"
#include "meta/rush/VivraRush.h"
#include "meta/spin/PrizeWheel.h"
#include "services/alarms/Alarm.h"

namespace {

// Day 0 counts as well, which makes 31 daily reminders.
constexpr int kLastDay = 30;
constexpr int kDailyHour = 19;

constexpr const char* kRewardAlarm = "DailyRewardAlarm";
constexpr const char* kSpinAlarm = "SpinAlarm";
constexpr const char* kRushEndsSoonAlarm = "VivrRushAlarm1";
constexpr const char* kRushLastDayAlarm = "VivrRushAlarm2";

constexpr std::array kDailyTexts{
    "⭐ 'Lumora' is the best way to pass time.⭐", "⏰ Let's have a BUBBLE TIME! ⏰",
    "⏰ It's time to play 'Lumora'! ⏰",           "⏰ It's time to train your brain with us! ⏰",
    "⭐ Come back and pop more bubbles! ⭐",
};

std::string DailyKey(int day) {
    return fmt::format("DailyAlarm{}", day);
}

// The game also quits through here when its levels could not be read.
bool AreRemindersWanted() {
    // The data is tested first, so the user record is not read when there is none.
    return Root::Data() && Progress::User().notice;
}

void Remind(const std::string& key, const char* message, DateTime time) {
    Tarnwell::Alarm::Register(key, "Lumora", message, time, /*isSoundEnabled=*/false);
}

}  // namespace

void TindlePopAlarm::RegisterAlarm() {
    // The whole pass reaches the device and the store once each, at its end.
    const Tarnwell::Alarm::Hold onePass;
    // Must precede the registrations, since it would wipe them out.
    AllUnRegister();
    RegisterDailyAlarm();
    RegisterRewardDailyAlarm();
    RegisterSpinAlarm();
    RegisterVivraRushAlarm();
}

void TindlePopAlarm::AllUnRegister() {
    const Tarnwell::Alarm::Hold onePass;
    Tarnwell::Alarm::AllUnregister();

    // A key that kept its id would cancel whichever reminder gets that id next.
    std::vector<std::string> keys{kRewardAlarm, kSpinAlarm, kRushEndsSoonAlarm, kRushLastDayAlarm};
    // Covers the same days as RegisterDailyAlarm(); the two loops have to change together.
    for (int day = 0; day <= kLastDay; ++day) keys.push_back(DailyKey(day));
    for (const std::string& key : keys) Settings().Remove("TW_ALARM_" + key);
}

void TindlePopAlarm::RegisterDailyAlarm() {
    if (!AreRemindersWanted()) return;
    for (int day = 0; day <= kLastDay; ++day) {
        // Drawn anew for each day, so two days in a row can carry the same text.
        const char* message = kDailyTexts[Random::Range(0, static_cast<int>(kDailyTexts.size()))];
        Remind(DailyKey(day), message, GetFireTickAfterDays(day));
    }
}

void TindlePopAlarm::RegisterRewardDailyAlarm() {
    if (!AreRemindersWanted()) return;
    // A claim on Monday at 08:00 sets the reminder for Tuesday at 08:00.
    Remind(kRewardAlarm, "✨ Claim your daily reward and pop more bubbles! ✨",
           DailyReward::ClampAndSaveLastClaimTime().AddDays(1));
}

void TindlePopAlarm::RegisterSpinAlarm() {
    if (!AreRemindersWanted()) return;
    Remind(kSpinAlarm, "⚡Spin to Win⚡ Your 'Lucky Spin' is ready!", PrizeWheel::ClampAndSaveNextFreeSpinTime());
}

void TindlePopAlarm::RegisterVivraRushAlarm() {
    if (!AreRemindersWanted() || !VivraRush::Instance().IsVivraRushToday()) return;
    const DateTime end = VivraRush::Instance().EndTime();
    // For a rush that ends at 18:00 on the 10th, this one is set for 12:00 that day and the next
    // for 18:00 on the 9th, so the second key is the earlier reminder.
    Remind(kRushEndsSoonAlarm, "Vivra Rush ends soon. Don’t miss it!", end.AddHours(-6));
    Remind(kRushLastDayAlarm, "Come on! Vivra Rush ends in 1 day!", end.AddDays(-1));
}

DateTime TindlePopAlarm::GetFireTickAfterDays(int days) {
    // Counts from the start of today, so the hour is 19:00 whatever the time of the call, and for
    // day 0 it may already have passed.
    return Clock::Today().AddDays(days).AddHours(kDailyHour);
}
