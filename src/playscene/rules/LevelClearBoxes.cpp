/*
 * Compares the boxes earned by cleared levels with the stored number of opened ones. Earned boxes
 * are recounted from the records at each call, and nothing here writes the stored number, so
 * IsReady stays true until the opener raises it.
 */
#include "playscene/rules/LevelClearBoxes.h"

#include <algorithm>

#include "core/Common.h"
#include "data/DataContainer.h"
#include "engine/Vocabulary.h"

namespace LevelClearBoxes {
namespace {

constexpr int kLevelsPerBox = Common::REPEAT_REWARD_LEVEL;

int Earned() {
    return GetClearLevelCount() / kLevelsPerBox;
}

}  // namespace

int GetClearLevelCount() {
    std::ptrdiff_t count = 0;
    for (const Data::PackagePtr& package : Root::Data()->packages) {
        if (package->record().locked) break;
        count += std::ranges::count_if(package->levels, [&](const Data::LevelPtr& level) {
            // A cleared package counts all its levels, whatever their own records say.
            return package->record().isClear || level->record().isClear;
        });
    }
    return static_cast<int>(count);
}

bool AreAllOpened() {
    std::size_t levels = 0;
    for (const Data::PackagePtr& package : Root::Data()->packages) levels += package->levels.size();
    return Settings().GetInt(kOpenedKey) >= static_cast<int>(levels) / kLevelsPerBox;
}

bool IsReady() {
    return Earned() > Settings().GetInt(kOpenedKey);
}

int NextGoal() {
    // With 20 levels to a box and 45 cleared, two are earned and the next goal is 60.
    return (Earned() + 1) * kLevelsPerBox;
}

}  // namespace LevelClearBoxes
