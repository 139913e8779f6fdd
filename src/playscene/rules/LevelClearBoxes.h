#pragma once

// The boxes that every Common::REPEAT_REWARD_LEVEL cleared levels earn.
namespace LevelClearBoxes {

// The settings key of the number of boxes opened so far.
inline constexpr const char* kOpenedKey = "LevelClearBox";

// Counts up to the first locked package.
int GetClearLevelCount();
bool AreAllOpened();
// One has been earned and not opened.
bool IsReady();
// The number of cleared levels that earns the next box.
int NextGoal();

}  // namespace LevelClearBoxes
