#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

// The seven-day attendance ladder. Each claim in its popup uses up the next day; missed days do not reset it.
namespace DailyReward {

inline constexpr int kDays = 7;
inline constexpr const char* kFlagsKey = "REWARD";
// When the popup that used the last day up was opened.
inline constexpr const char* kTimeKey = "REWARD_TIME";

struct Gift {
    const char* itemId;
    int count;
};

// Coins first. Nothing for a day outside the ladder.
std::span<const Gift> GiftsOf(int day);

// "0" for an open day and "1" for a used one; always seven.
std::vector<std::string> LoadFlags();

// When the popup that used the last day up was opened, first brought back to now, stored and saved when it lies ahead.
// The earliest date when none was.
engine::DateTime ClampAndSaveLastClaimTime();

// Whether the map should offer the popup.
bool IsDue();

}  // namespace DailyReward
