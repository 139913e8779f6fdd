/*
 * Loads both catalogue tables through one template, which differs only in item type and settings
 * name.
 */
#include "data/wallet/Catalogue.h"

#include "data/json/SettingsAsset.h"

namespace Tarnwell {
namespace {

template <class Item>
std::vector<Item> LoadTable(std::string_view name) {
    // Only logs; the load below still runs and supplies the result.
    if (!engine::Resources::PathOf(name)) engine::Log::Error(fmt::format("{}.json is missing", name));
    return LoadSettingsAsset<std::vector<Item>>(name);
}

}  // namespace

std::vector<InventoryItem> LoadInventoryTable() {
    return LoadTable<InventoryItem>("Inventory");
}

std::vector<ShopItem> LoadShopTable() {
    return LoadTable<ShopItem>("Shop");
}

}  // namespace Tarnwell
