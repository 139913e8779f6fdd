#pragma once

#include <vector>

#include "data/wallet/InventoryItem.h"
#include "data/wallet/ShopItem.h"

namespace Tarnwell {

// The designers' two tables, from Settings/Inventory.json and Settings/Shop.json. A missing or broken file is logged
// and gives an empty table.
std::vector<InventoryItem> LoadInventoryTable();
std::vector<ShopItem> LoadShopTable();

}  // namespace Tarnwell
