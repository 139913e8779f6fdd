#pragma once

#include "data/levels/Level.h"

// The stored run of wins (positive) or losses (negative) by which the board picks kinder or harsher shooter colours.
// It moves only on later levels that have never been cleared, so call these before the clear is recorded.
namespace WinStreak {

void RecordWin(const Data::Level& level);
void RecordLoss(const Data::Level& level);

}  // namespace WinStreak
