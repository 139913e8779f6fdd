#pragma once

#include "ui/kit/PopupFrame.h"

// Pieces that several of the map's screens share.
namespace Decorations {

// Fireflies that drift over an area around the panel's origin.
void AddFireflies(const Panel& panel, Vec2 area, float z);

// The player's coins in the middle of the top edge. Coins bend to the left on their way there, and would leave the
// screen on their way to a corner.
CoinBar AddCentredCoins(const PopupFrame& frame);

// A burst of sparkles, for the caller to play.
Particles& AddSparkles(const Panel& panel, std::string name, Place at);

}  // namespace Decorations
