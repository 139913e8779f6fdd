#pragma once

#include <array>

#include "engine/base/Math.h"

// Where levels stand on the map. The path repeats page after page; y is measured from the map's lower end.
namespace MapPath {

inline constexpr int countForCycle = 18;
inline constexpr float padY = 20.0f;
// Only this many levels around the view have a button.
inline constexpr int kWindowSize = 30;

// The slots of one page. The stream in Art/map/stream.svg is drawn through them.
extern const std::array<engine::Vec3, countForCycle> levelPositions;

// Of a 0-based level number.
engine::Vec3 PositionOf(int level);
float ContentLength(int levelCount);

// The levels from `begin` up to, but not including, `end`.
struct Window {
    int begin;
    int end;

    bool Contains(int level) const { return level >= begin && level < end; }
};

Window WindowAround(int viewLevel, int levelCount);

}  // namespace MapPath
