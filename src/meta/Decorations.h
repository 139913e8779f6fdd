#pragma once

#include "ui/kit/Panel.h"

// Ornaments that several of the map's screens share.
namespace Decorations {

// Fireflies that drift over an area around the panel's origin.
void AddFireflies(const Panel& panel, Vec2 area, float z);

// A burst of sparkles, for the caller to play.
Particles& AddSparkles(const Panel& panel, std::string name, Place at);

}  // namespace Decorations
