#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/levels/Level.h"
#include "data/records/ContextHolder.h"
#include "data/records/PackageRecord.h"

namespace Data {

// An episode: a run of levels in play order.
struct Package final : ContextHolder<PackageRecord> {
    std::string name;
    int levelCount = 0;  // As stored in the level file; the game counts `levels`.
    std::vector<LevelPtr> levels;
    int index = 0;  // 0-based position in the root; set at start-up.

    int StarCount() const;
    // The number of levels with three stars.
    int PerfectStarCount() const;

    static auto JsonFields() {
        return std::tuple{
            JsonField("key", &Package::key),
            JsonField("name", &Package::name).ArrayKeyField(),
            JsonField("levelCount", &Package::levelCount),
            JsonField("levels", &Package::levels).FileLink("$name$_package"),
            JsonField("index", &Package::index),
        };
    }
};

using PackagePtr = std::shared_ptr<Package>;

}  // namespace Data
