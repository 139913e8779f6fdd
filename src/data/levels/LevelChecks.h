#pragma once

#include <string>
#include <vector>

#include "data/levels/Level.h"

// Everything that keeps a level from being shipped, one sentence for each fault; empty for a sound level.
std::vector<std::string> FindLevelFaults(const Data::Level& level);
