#pragma once

#include <string_view>

#include "data/json/JsonField.h"

namespace Data {

// The player's progress on one level.
struct LevelRecord {
    static constexpr std::string_view kTypeName = "Data.Level+Record";

    bool locked = true;
    bool isClear = false;
    int starCount = 0;  // Best, 0 to 3.
    int bestScore = 0;
    int tryCount = 0;
    int goodTryCount = 0;        // Failures with less than a quarter of the bubbles left.
    int continueClickCount = 0;  // Continues taken.
    int continueImpCount = 0;    // Continues offered.
    bool isFirstAttempt = true;  // No attempt has ended yet.

    static auto JsonFields() {
        return std::tuple{
            JsonField("locked", &LevelRecord::locked),
            JsonField("isClear", &LevelRecord::isClear),
            JsonField("starCount", &LevelRecord::starCount),
            JsonField("bestScore", &LevelRecord::bestScore),
            JsonField("tryCount", &LevelRecord::tryCount),
            JsonField("goodTryCount", &LevelRecord::goodTryCount),
            JsonField("continueClickCount", &LevelRecord::continueClickCount),
            JsonField("continueImpCount", &LevelRecord::continueImpCount),
            JsonField("isFirstAttempt", &LevelRecord::isFirstAttempt),
        };
    }
};

}  // namespace Data
