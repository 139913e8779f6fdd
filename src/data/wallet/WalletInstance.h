#pragma once

#include <deque>
#include <string>

#include "data/wallet/InventoryItem.h"
#include "data/wallet/ShopItem.h"

class CoffrelContext;

namespace Tarnwell {

// The player's coins and items as counts by id. Items are never removed, so pointers to them stay good, and a finite
// count never becomes infinite by arithmetic. `where` is the reason reported to analytics. Only `Save` writes the
// store.
class WalletInstance {
public:
    // Starts with the catalogue's consumable items.
    explicit WalletInstance(const CoffrelContext& context);

    bool loaded() const { return isLoaded; }
    const std::deque<InventoryItem>& inventory() const;
    bool hasNonConsumable() const;
    InventoryItem* Get(const std::string& id);
    int GetItemCount(const std::string& id);

    void Gain(const ShopItem& shopItem, const std::string& where = {});
    void Gain(const std::string& id, int count, const std::string& where = {});
    // False when none is held. Using more than is held empties the item and succeeds.
    bool Use(const std::string& id, int count, const std::string& where = {});
    void Refund(const ShopItem& shopItem);

    // Stores the counts and saves the store: false when it is not loaded or the write failed. While a hold is open the
    // write waits for the hold's end, and this answers true.
    bool Save();
    bool Load();
    // Adds the coin balance of the older store format to an item that is still empty.
    void MigrationFromBalanceToInventory(const std::string& id);

private:
    void ReportIfUnloaded() const;
    InventoryItem& GetOrAdd(const std::string& id);
    void Restore(const std::string& id, int count);

    std::deque<InventoryItem> items;
    bool isLoaded = false;
};

}  // namespace Tarnwell
