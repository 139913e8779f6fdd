// What the store screens call to buy and to restore. Every call answers exactly once, so a screen may stay locked until
// it does; a refusal may answer before the call returns.
#pragma once

#include <functional>

#include "services/store/Coffrel.h"

class StoreService {
public:
    // Answers true once the item's rewards are in the wallet and the wallet is saved.
    static void ProcessBuyItem(const Tarnwell::ShopItem* item, std::function<void(bool)> callback);

    // Asks the player first. Answers true when the store gave a list, even an empty one.
    static void ProcessRestoreAllPurchases(std::function<void(bool)> callback);
    static void ProcessRestoreAllPurchasesDetail(
        std::function<void(const Tarnwell::Store::Coffrel::PriceIds&)> callback);
};
