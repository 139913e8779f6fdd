// The purchase ledger: checks that a purchase can be made, reports it to analytics, and knows whether the player has
// ever paid.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwell {
struct ShopItem;
}

namespace Tarnwell::Store {

class Coffrel {
public:
    // Nothing when the store could not be asked.
    using PriceIds = std::optional<std::vector<std::string>>;

    // A paying player sees no banner and no interstitial.
    static bool IsRich();
    static void SetIsRich(bool value);

    // Answers at once whether the store has opened.
    static void PrepareToOpen(const std::function<void(bool)>& callback);
    // Answers exactly once. `itemID` is a price id.
    static void AskForBuy(const std::string& itemID, bool consumable, std::function<void(bool)> callback);
    // Answers exactly once, with the permanent products that the player's store account owns.
    static void RestoreAllPurchases(std::function<void(const PriceIds&)> callback);

    // Credits the permanent products that the wallet lacks, or holds a finite count of in place of an unlimited one.
    static void UpdateInventory(const std::vector<std::string>& itemids);
    // Credits only the permanent products that the wallet lacks.
    static void RestoreMissing(const std::vector<std::string>& itemids);

    // Puts a paid product into the wallet and on disk, together with the note that its delivery has been credited.
    static void CreditPurchase(const ShopItem& item);
    // The same for a delivery that nobody is waiting for, by the store's id. False when the catalogue lacks it.
    static bool CreditUnclaimed(const std::string& productId);

    static void DisableCashPurchase();
    static void DisableShopItemByPriceID(const std::string& priceId);
    static void Refund(const std::string& priceId);

    // Both open the game's own store page, whatever the arguments.
    static void OpenStore(const std::string& storeParam = {}, bool reviewPage = false);
    static void SearchStore(const std::string& term);
};

}  // namespace Tarnwell::Store
