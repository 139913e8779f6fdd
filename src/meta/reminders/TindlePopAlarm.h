#pragma once

#include "engine/base/DateTime.h"

// Schedules the reminder notifications. Each pass starts from nothing, so what is scheduled always reflects the state
// at the last pause, quit or switch-on.
class TindlePopAlarm {
public:
    static void RegisterAlarm();
    static void AllUnRegister();

    // These four do nothing while the player has switched notifications off.
    static void RegisterDailyAlarm();
    static void RegisterRewardDailyAlarm();
    static void RegisterSpinAlarm();
    static void RegisterVivraRushAlarm();

    // When the daily reminder fires, that many days from today.
    static engine::DateTime GetFireTickAfterDays(int days);
};
