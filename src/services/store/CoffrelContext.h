// Holds the designers' tables of items and products, and the run's one wallet: made and loaded at its wake, saved at
// every pause and at quit.
#pragma once

#include <string_view>
#include <vector>

#include "core/platform/PlatformContext.h"
#include "data/wallet/InventoryItem.h"
#include "data/wallet/ShopItem.h"
#include "engine/Vocabulary.h"

class CoffrelContext : public Component {
public:
    std::vector<Tarnwell::InventoryItem> inventoryItems;
    std::vector<Tarnwell::ShopItem> shopItems;

    Tarnwell::PlatformContext::StoreType storeType() const;

    // The first match in table order, or null.
    Tarnwell::ShopItem* GetShopItemByID(std::string_view id);
    Tarnwell::ShopItem* GetShopItemByPriceID(std::string_view id);
    const Tarnwell::InventoryItem* GetInventoryItemByID(std::string_view id) const;

protected:
    void OnWake() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
};
