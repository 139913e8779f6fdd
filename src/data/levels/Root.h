#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/levels/Package.h"
#include "data/levels/UserData.h"

namespace Data {

// The level tree of one data set. Its nodes are shared, so whoever holds a level keeps it across a reload.
struct Root final {
    // The stem of the tree's file names.
    static constexpr std::string_view kTypeName = "Data.Root";

    std::shared_ptr<UserData> userdata = std::make_shared<UserData>();
    std::vector<PackagePtr> packages;

    // What the map hands to the play screen; never stored.
    PackagePtr currentPackage;
    LevelPtr currentLevel;

    // The stars of the packages before the first locked one.
    int StarCount() const;
    // The number of levels with three stars, in locked packages too.
    int PerfectStarCount() const;

    static auto JsonFields() {
        return std::tuple{
            JsonField("userdata", &Root::userdata),
            JsonField("packages", &Root::packages).FileLink("packages"),
        };
    }
};

}  // namespace Data
