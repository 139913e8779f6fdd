#pragma once

#include <array>
#include <optional>

#include "engine/base/DateTime.h"

// The prizes and odds of the lucky spin. Sector i is under the pointer when the wheel is turned to i times 45 degrees.
namespace PrizeWheel {

inline constexpr int MAX_COUNT = 8;
inline constexpr float kSectorAngle = 360.0f / MAX_COUNT;
// The time of the next free spin, "NONE" when one is due, and absent until the first spin.
inline constexpr const char* kTimeKey = "SPIN_REWARD_TIME";
inline constexpr int kHoursBetweenSpins = 12;
// The prize drawn and not yet paid, as "free 3" or "video 3": whose spin, and the sector. Absent when none is owed.
inline constexpr const char* kOwedKey = "SPIN_PRIZE_OWED";

using Weights = std::array<int, MAX_COUNT>;

inline constexpr std::array<const char*, MAX_COUNT> itemIds{"coin", "rocket",  "coin", "lightning",
                                                            "coin", "rainbow", "coin", "bomb"};
inline constexpr std::array<int, MAX_COUNT> itemCounts{100, 1, 25, 1, 50, 1, 10, 1};
inline constexpr std::array<const char*, MAX_COUNT> itemSpriteNames{"img_coin_2000",  "icon_rocket",  "img_coin_150",
                                                                    "icon_lightning", "img_coin_900", "icon_rainbow",
                                                                    "img_coin_s",     "icon_bomb"};
// For players who are short of coins, and for the others.
inline constexpr std::array<Weights, 2> probByCoin{{{2, 2, 7, 3, 7, 5, 3, 3}, {1, 3, 4, 4, 2, 6, 8, 4}}};

constexpr bool IsCoinSector(int sector) {
    return sector % 2 == 0;
}

const Weights& WeightsFor(int coins);

// A prize is owed from its draw until it is paid, whatever ends the game in between.
struct OwedPrize {
    int sector = 0;
    bool isSecondChance = false;  // A video bought the spin.
};
// Nothing when none is owed, or the stored text is no prize.
std::optional<OwedPrize> LoadOwed();
// In the store, unsaved.
void SetOwed(OwedPrize prize);
void ClearOwed();

// The stored time of the next free spin. One further ahead than the time between spins is first brought back to that
// time from now, and stored and saved so. The earliest date when a free spin is due.
engine::DateTime ClampAndSaveNextFreeSpinTime();

// The degrees that take the wheel forwards from one angle to another in one to two full turns.
float TurnBetween(float from, float to);

}  // namespace PrizeWheel
