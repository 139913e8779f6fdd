#pragma once

namespace Tarnwell {

// Tracks a cycle of daily rewards in the settings store. Days count from 1. The game's own daily popup keeps its own.
class DailyReward {
public:
    // A reward is due 24 hours after the last one, or on the next calendar day.
    enum class TIME_TYPE { HOUR_24, DAY_1 };

    static constexpr int kNoDay = -1;

    // The cycle starts again when it is over.
    static inline bool isRepeatDailyReward = false;
    // A day that the player stays away costs no reward.
    static inline bool isProgressive = false;
    static inline TIME_TYPE timeType = TIME_TYPE::HOUR_24;
    static inline int limit = 7;

    static bool IsRewardDay();
    // The day whose reward is due; kNoDay when the cycle is over. Starting the cycle again forgets the received days.
    static int GetRewardDay();
    static void MarkTodayReward();
    static bool HasRecivedReward(int day);
    static void ResetRewardDays();
};

}  // namespace Tarnwell
