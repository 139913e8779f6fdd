#pragma once

#include <array>

// The prizes and odds of the lucky spin. Sector i is under the pointer when the wheel is turned to i times 45 degrees.
namespace PrizeWheel {

inline constexpr int MAX_COUNT = 8;
inline constexpr float kSectorAngle = 360.0f / MAX_COUNT;
// The time of the next free spin, "NONE" when one is due, and absent until the first spin.
inline constexpr const char* kTimeKey = "SPIN_REWARD_TIME";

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

// The degrees that take the wheel forwards from one angle to another in one to two full turns.
float TurnBetween(float from, float to);

}  // namespace PrizeWheel
