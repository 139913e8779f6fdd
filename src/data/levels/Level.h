#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/levels/BoardCondition.h"
#include "data/levels/Bubble.h"
#include "data/records/ContextHolder.h"
#include "data/records/LevelRecord.h"

namespace Data {

// One puzzle: its three layers of cells, its goal and its conditions. `levels[num]` of its package is the level itself.
struct Level final : ContextHolder<LevelRecord> {
    std::string author;
    int index = 0;  // 1-based number in the designers' sources.
    int num = 0;    // 0-based position in its package.
    bool isSpinner = false;
    int rubberDuckCount = 0;  // Ducks to save; 0 for the other goals.
    std::vector<Bubble> bubbles;
    std::vector<Bubble> covers;
    std::vector<Bubble> creators;
    BoardCondition boardCondition;
    int levelNumber = 0;  // 0-based across all packages; set at start-up.

    // What analytics events call this level.
    std::string AnalyticsName() const { return "split/" + std::to_string(index) + "@" + author; }

    static auto JsonFields() {
        return std::tuple{
            JsonField("key", &Level::key),
            JsonField("author", &Level::author),
            JsonField("index", &Level::index),
            JsonField("num", &Level::num),
            JsonField("isSpinner", &Level::isSpinner),
            JsonField("rubberDuckCount", &Level::rubberDuckCount),
            JsonField("bubbles", &Level::bubbles),
            JsonField("covers", &Level::covers),
            JsonField("creators", &Level::creators),
            JsonField("boardCondition", &Level::boardCondition),
            JsonField("levelNumber", &Level::levelNumber),
        };
    }
};

using LevelPtr = std::shared_ptr<Level>;

}  // namespace Data
