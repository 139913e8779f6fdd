#pragma once

#include <vector>

#include "board/grid/BubbleGrid.h"

// How a colour spreads over the board. Nothing here changes the board.

// Only a Normal bubble can carry two colours.
bool CarriesColor(const BubbleHandler& bubble, int color);
// The higher colour first.
std::vector<int> ColorsOf(const BubbleHandler& bubble);

// A cover that cannot be destroyed keeps every match away from its cell.
bool IsShielded(const BubbleGrid& grid, Point cell);

// The bubbles of one colour that are connected to `start`, ring by ring; the first ring also holds `start`. Copy
// bubbles at the flood's edge join it when asked, but do not pass it on.
std::vector<BubbleList> FloodRings(const BubbleGrid& grid, BubbleHandler& start, int color, bool withCopies);
