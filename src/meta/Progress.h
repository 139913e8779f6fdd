#pragma once

#include "data/records/UserDataRecord.h"

// How far the player has come, as the map and the timed features ask it.
namespace Progress {

// A level by its place in the level tree.
struct Gate {
    int package;
    int level;
};

inline constexpr Gate kDailyRewardGate{0, 4};     // Level 5.
inline constexpr Gate kLuckySpinGate{1, 9};       // Level 20.
inline constexpr Gate kStarterOfferLimit{1, 14};  // Level 25.
inline constexpr Gate kChallengeGate{1, 19};      // Level 30.
inline constexpr Gate kRushGate{2, 9};            // Level 40.

// False for a level that the tree does not have.
bool IsCleared(Gate gate);

Data::UserDataRecord& User();
void SaveUser();

}  // namespace Progress
