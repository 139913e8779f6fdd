#pragma once

#include <limits>
#include <string>

#include "data/json/JsonField.h"

namespace Tarnwell {

// One counted thing that a player can hold: coins, a booster, or the permanent "adfree".
struct InventoryItem {
    static constexpr int kInfinite = std::numeric_limits<int>::max();
    static constexpr bool IsInfiniteCount(int count) { return count < 0 || count == kInfinite; }

    InventoryItem() = default;
    // A copy of the catalogue's item at its starting count, or an item with only an id when the catalogue has none.
    explicit InventoryItem(const std::string& id);

    bool IsInfinite() const { return IsInfiniteCount(count); }

    std::string id;
    std::string name;
    int count = 0;
    bool consumable = false;
    bool hidden = true;

    static auto JsonFields() {
        return std::tuple{
            JsonField("id", &InventoryItem::id),         JsonField("name", &InventoryItem::name),
            JsonField("count", &InventoryItem::count),   JsonField("consumable", &InventoryItem::consumable),
            JsonField("hidden", &InventoryItem::hidden),
        };
    }
};

}  // namespace Tarnwell
