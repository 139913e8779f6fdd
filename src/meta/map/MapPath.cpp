/*
 * Turns level numbers into heights and places by repeating one page of slots, and limits which
 * levels need a button.
 */
#include "meta/map/MapPath.h"

#include "engine/Vocabulary.h"

namespace MapPath {
namespace {

constexpr float kSlotZ = -2;
constexpr float kRoomAboveLastLevel = 9;

}  // namespace

const std::array<Vec3, countForCycle> levelPositions{{
    {-2.47f, 3.13f, kSlotZ},
    {0.1f, 4.36f, kSlotZ},
    {3.04f, 5.09f, kSlotZ},
    {3.64f, 7.36f, kSlotZ},
    {0.73f, 7.85f, kSlotZ},
    {-2.47f, 7.57f, kSlotZ},
    {-3.78f, 9.52f, kSlotZ},
    {-1.19f, 10.65f, kSlotZ},
    {1.95f, 10.93f, kSlotZ},
    {3.36f, 12.65f, kSlotZ},
    {0.4f, 13.51f, kSlotZ},
    {-2.68f, 14.24f, kSlotZ},
    {-3.88f, 16.32f, kSlotZ},
    {-0.93f, 16.67f, kSlotZ},
    {2.16f, 16.0f, kSlotZ},
    {3.94f, 17.6f, kSlotZ},
    {1.68f, 19.15f, kSlotZ},
    {-1.37f, 20.07f, kSlotZ},
}};

// Level 20 is slot 2 of page 1, so its height is 5.09 + 20 = 25.09. The level must not be
// negative.
Vec3 PositionOf(int level) {
    const int page = level / countForCycle;
    return levelPositions[level % countForCycle] + Vec3(0, padY * static_cast<float>(page), 0);
}

// An empty map is measured as if it had one level.
float ContentLength(int levelCount) {
    return PositionOf(std::max(levelCount - 1, 0)).y + kRoomAboveLastLevel;
}

// Of 100 levels, a view at 50 gives 35 to 65 and one at 95 gives 70 to 100, so the window stays
// full at the ends. With 12 levels it is 0 to 12.
Window WindowAround(int viewLevel, int levelCount) {
    const int begin = std::clamp(viewLevel - kWindowSize / 2, 0, std::max(levelCount - kWindowSize, 0));
    return {begin, std::min(begin + kWindowSize, levelCount)};
}

}  // namespace MapPath
