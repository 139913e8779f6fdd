// A store that charges nothing: a purchase is the sheet "PurchaseSheet", with Buy and Cancel. What the player owns and
// what is paid but unacknowledged are kept in a file of their own, as a real store keeps them apart from the game.
// The device's failures can name "store" (it does not open) and "purchase" (payments are declined).
#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "device/Purchases.h"
#include "engine/base/Object.h"

namespace device {

class DesktopPurchases : public Purchases, public engine::Object, private StoreCounter, private AppleStoreExtras {
public:
    explicit DesktopPurchases(std::filesystem::path file);

    void Open(const StoreCatalogue& catalogue, StoreEvents events) override;

private:
    struct Shelved {
        ProductOffer offer;
        ProductListing listing;
    };
    struct Account {
        std::set<std::string> owned;
        std::vector<Delivery> unacknowledged;
        int purchaseCount = 0;
    };

    const ProductListing* Find(std::string_view productId) const override;
    void Buy(const std::string& productId) override;
    bool Acknowledge(const Delivery& delivery) override;
    std::vector<std::string> OwnedProducts() const override { return {account.owned.begin(), account.owned.end()}; }

    // Nobody has to approve a purchase here.
    void SetDeferralListener(std::function<void(const std::string&)> /*listener*/) override {}
    void RedeliverOwned(std::function<void(bool)> onDone) override;

    void Pay(const ProductOffer& offer);
    void Fail(const std::string& productId, const std::string& reason);
    // Takes the changed account over only when it is on disk.
    bool Commit(Account changed);

    std::filesystem::path file;
    Account account;
    std::map<std::string, Shelved, std::less<>> shelf;
    StoreEvents events;
};

}  // namespace device
