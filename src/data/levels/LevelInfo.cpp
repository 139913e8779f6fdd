/*
 * Finds a level's neighbours by its `num`, which must match its position in the package.
 */
#include "data/levels/LevelInfo.h"

namespace {

Data::LevelPtr LevelAt(const Data::Package& package, long long position) {
    return position >= 0 && position < std::ssize(package.levels) ? package.levels[position] : nullptr;
}

}  // namespace

Data::LevelPtr LevelInfo::NextLevel(const Data::Package& package, const Data::Level& level) {
    // Adding in `long long` keeps the largest `int` from overflowing.
    return LevelAt(package, level.num + 1LL);
}

Data::LevelPtr LevelInfo::PrevLevel(const Data::Package& package, const Data::Level& level) {
    return LevelAt(package, level.num - 1LL);
}
