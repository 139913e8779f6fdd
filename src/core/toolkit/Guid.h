#pragma once

#include <string>

// A new random GUID in its 36-character hyphenated form. It does not disturb the game's seeded generator.
std::string NewGuid();
