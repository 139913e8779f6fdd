#pragma once

#include <string_view>

#include "data/json/JsonField.h"

namespace Data {

// The player's progress on one package.
struct PackageRecord {
    static constexpr std::string_view kTypeName = "Data.Package+Record";

    bool isClear = false;  // Its last level has been cleared.
    bool locked = true;

    static auto JsonFields() {
        return std::tuple{
            JsonField("isClear", &PackageRecord::isClear),
            JsonField("locked", &PackageRecord::locked),
        };
    }
};

}  // namespace Data
