/*
 * Counts stars from the levels' records anew on each call, so a changed record shows at once. No
 * entry of `levels` may be null.
 */
#include "data/levels/Package.h"

#include <algorithm>

namespace Data {

int Package::StarCount() const {
    int stars = 0;
    for (const LevelPtr& level : levels) stars += level->record().starCount;
    return stars;
}

int Package::PerfectStarCount() const {
    constexpr int kAllStars = 3;
    return static_cast<int>(
        std::ranges::count(levels, kAllStars, [](const LevelPtr& level) { return level->record().starCount; }));
}

}  // namespace Data
