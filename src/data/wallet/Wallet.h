#pragma once

#include <deque>
#include <memory>
#include <string>

#include "data/wallet/WalletInstance.h"
#include "engine/base/Event.h"

namespace Tarnwell {

// The game's way to the one active WalletInstance. Without one, everything answers null, 0 or false and does nothing.
class Wallet {
public:
    // Raised with the item and the change that was asked for.
    static inline engine::Event<const InventoryItem&, int> itemChangedCallback;
    static inline engine::Event<> loadingDoneCallback;

    // Logs an error when there is none; IsValid asks quietly.
    static WalletInstance* current();
    // Saves the previous instance first, when it is loaded.
    static void SetCurrent(std::shared_ptr<WalletInstance> wallet);
    static bool IsValid();

    static const std::deque<InventoryItem>* inventory();
    static bool hasNonConsumable();
    static InventoryItem* Get(const std::string& id);
    static int GetItemCount(const std::string& id);

    static void Gain(const ShopItem& shopItem, const std::string& where = {});
    static void Gain(const std::string& id, int count, const std::string& where = {});
    static bool Use(const std::string& id, int count, const std::string& where = {});
    static void Refund(const ShopItem& shopItem);
    static bool Save();
    static void MigrationFromBalanceToInventory(const std::string& id);

    static void FireItemChangedEvent(const InventoryItem& item, int change);
    static void FireLoadingDoneEvent();
};

}  // namespace Tarnwell
