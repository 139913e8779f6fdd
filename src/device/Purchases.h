#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

enum class ProductType { Consumable, NonConsumable, Subscription };

// A product as the game registers it with the store.
struct ProductOffer {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<std::string> stores;  // The stores that know the product under this same id.

    // For a store that has no listing of its own to take them from.
    std::string title;
    float dollars = 0;
};

// A product as the store sells it to this player.
struct ProductListing {
    std::string id;
    bool isAvailable = false;
    std::string priceText;  // In the player's currency, ready to show.
    float price = 0;
};

// A paid product on its way to the player. The store repeats it at every start until it is acknowledged.
struct Delivery {
    std::string productId;
    std::string transactionId;
};

struct StoreCatalogue {
    std::vector<ProductOffer> products;
    bool developmentStoreAsksPlayer = false;  // A development store shows the sheet that a player would see.
    bool mockWindowsBilling = false;
};

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Unknown };

// The counter of a store that has opened.
class StoreCounter {
public:
    virtual ~StoreCounter() = default;

    // Null for a product that the store does not know.
    virtual const ProductListing* Find(std::string_view productId) const = 0;

    // Answers exactly once, in a later frame: with a delivery, a failure or a deferral.
    virtual void Buy(const std::string& productId) = 0;

    // True when the store has recorded that the delivery arrived, and so will not repeat it.
    virtual bool Acknowledge(const Delivery& delivery) = 0;

    // The permanent products that the player's account has paid for.
    virtual std::vector<std::string> OwnedProducts() const = 0;
};

// What only Apple's store offers.
class AppleStoreExtras {
public:
    virtual ~AppleStoreExtras() = default;

    // Hears of purchases that wait for somebody's approval.
    virtual void SetDeferralListener(std::function<void(const std::string& productId)> listener) = 0;

    // Delivers every owned product again, then answers.
    virtual void RedeliverOwned(std::function<void(bool)> onDone) = 0;
};

// What the store tells the game; always on the main thread, never inside a call to the store.
struct StoreEvents {
    std::function<void(StoreCounter&, AppleStoreExtras&)> opened;
    std::function<void(StoreFailure)> failedToOpen;
    std::function<void(const Delivery&)> delivered;
    std::function<void(const std::string& productId, const std::string& reason)> purchaseFailed;
};

// The in-app purchase service.
class Purchases {
public:
    virtual ~Purchases() = default;

    // Answers with `opened` or `failedToOpen`. Deliveries left over from earlier runs follow `opened`.
    virtual void Open(const StoreCatalogue& catalogue, StoreEvents events) = 0;
};

}  // namespace device
