// The one component that talks to the purchase service: opens it, retrying until that works, runs one purchase at a
// time, and formats prices. A delivery is acknowledged only once its goods are on disk, and is credited only once,
// wherever the game was cut off.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/Purchases.h"
#include "engine/Vocabulary.h"

struct MyIAPInfo {
    std::string id;
    device::ProductType type = device::ProductType::Consumable;
    // In dollars.
    float cost = 0;
    std::string title;
};

class InappController : public Component {
public:
    using Callback = std::function<void(bool)>;

    static inline Ref<InappController> Instance;

    std::vector<MyIAPInfo> listIAP;
    Event<> onInitSuccess;

    bool IsInitialized() const { return m_Controller && m_AppleExtensions; }

    // Answers exactly once; with false while another purchase is pending.
    void BuyProductID(const std::string& productId, Callback callback);
    // Works on Apple's platforms only, where the owned products then arrive as deliveries.
    void RestorePurchases(Callback callback);
    // The permanent products that the player's store account has paid for; nothing before the store has opened.
    std::optional<std::vector<std::string>> OwnedProducts() const;
    // Whoever credits the delivery in hand calls this just before saving the wallet, so that both reach the disk at
    // once.
    void NoteDeliveryCredited();
    // The store's id for one of the catalogue's price ids.
    static std::string StoreId(const std::string& priceId);

    bool IsAvaiable(const std::string& id) const;
    std::string GetPrice(const std::string& id) const;
    std::string GetPrice(const std::string& id, float defaultPrice) const;
    // The price of which the real one is `salePercent` percent off.
    std::string GetFakePrice(const std::string& id, float salePercent, float defaultPrice) const;
    std::string GetFakePrice(const std::string& id, int salePercent) const;
    static int GetFakePriceValue(float realPrice, float salePercent);
    // The price of `morePercent` percent of the quantity.
    std::string GetFakePrice_MoreValue(const std::string& id, int morePercent, float defaultPrice) const;

    void RemoveAds() {}

protected:
    void Describe(ClassTable& table) const override;
    void OnWake() override;
    void OnStart() override;

private:
    struct PendingPurchase {
        std::string productId;
        Callback callback;
    };

    Routine CoKeepOpening();
    device::StoreEvents StoreEvents();
    void OnInitialized(device::StoreCounter& counter, device::AppleStoreExtras& extras);
    void OnInitializeFailed(device::StoreFailure reason);

    bool StartPurchase(const std::string& id);
    void ProcessPurchase(const device::Delivery& delivery);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void OnDeferred(const std::string& productId);
    // The pending purchase's callback, when it is for that product; the purchase is then no longer pending.
    Callback TakeCallback(const std::string& productId);

    const device::ProductListing* FindProduct(const std::string& id) const;

    device::StoreCounter* m_Controller = nullptr;
    device::AppleStoreExtras* m_AppleExtensions = nullptr;
    device::StoreCatalogue builder;
    bool isIniting = false;
    std::optional<PendingPurchase> callbackBuy;
    // The settings key that marks the delivery in hand as credited; empty between deliveries.
    std::string creditedKey;
};
