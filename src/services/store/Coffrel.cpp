/*
 * Runs purchases through the in-app controller and credits their goods to the wallet. AskForBuy
 * only starts a purchase, records its outcome and marks the player as rich; the goods come through
 * CreditPurchase or CreditUnclaimed. Permanent products can be credited again from a list of price
 * ids, if their first reward is due. The rich mark lives in memory and in the settings, and the
 * shop's items come from the shared Context, which most operations need to be set.
 */
#include "services/store/Coffrel.h"

#include "core/native/AndroidExt.h"
#include "core/platform/Platform.h"
#include "core/toolkit/TaskManager.h"
#include "data/profile/Profile.h"
#include "data/wallet/Wallet.h"
#include "device/Device.h"
#include "engine/base/LoggedText.h"
#include "services/ads/AdsManager.h"
#include "services/diagnostics/Debugger.h"
#include "services/diagnostics/StelvarHelper.h"
#include "services/store/CoffrelContext.h"
#include "services/store/InappController.h"

namespace Tarnwell::Store {
namespace {

constexpr const char* kRecoverPoint = "coffrel";

std::string IsRichKey() {
    return Native::AndroidExt::GetBundleIdentifier() + ".isRich";
}

// The settings are read on the first call only. Later changes must go through SetIsRich, which
// updates this copy and the stored text together.
bool& StoredIsRich() {
    static bool _isRich = Settings().GetString(IsRichKey()) == "yes";
    return _isRich;
}

bool IsStoreOpen() {
    return InappController::Instance && InappController::Instance->IsInitialized();
}

bool IsMissing(const ShopItem::Package& reward) {
    const InventoryItem* held = reward.GetItem();
    return !held || held->count == 0;
}

// Also due when the product gives an endless supply and the player holds a finite one, say 5
// pieces. IsMissing comes first because it rules out a null item before the last test reads it.
bool IsMissingOrLesser(const ShopItem::Package& reward) {
    return IsMissing(reward) || (reward.IsInfinite() && !reward.GetItem()->IsInfinite());
}

// Credits the permanent products whose first reward is due.
void Restore(const std::vector<std::string>& priceIds, bool (*isDue)(const ShopItem::Package&)) {
    for (const std::string& priceId : priceIds) {
        const ShopItem* item = Context::Coffrel->GetShopItemByPriceID(priceId);
        // Consumables are skipped, since a used-up one would otherwise look missing and be given
        // again.
        if (!item || item->consumable || item->rewards.empty()) {
            Log::Info("Coffrel.UpdateInventory Skipping Item : " + LoggedText(priceId));
        } else if (isDue(item->rewards.front())) {
            Log::Info("Coffrel.UpdateInventory.. Restoring : " + item->name);
            Wallet::Gain(*item, "restore");
        }
    }
}

// The store knows a product by its price id less the studio's prefix.
const ShopItem* FindByStoreId(const std::string& productId) {
    for (const ShopItem& item : Context::Coffrel->shopItems) {
        if (InappController::StoreId(item.GetPriceID()) == productId) return &item;
    }
    return nullptr;
}

}  // namespace

bool Coffrel::IsRich() {
    // Owning a permanent product sets the stored mark as well, so it lasts. The whale test below
    // is asked anew each time and is not stored.
    if (!StoredIsRich() && Wallet::hasNonConsumable()) SetIsRich(true);
    return StoredIsRich() || Profile::IsIapWhale();
}

void Coffrel::SetIsRich(bool value) {
    StoredIsRich() = value;
    Settings().SetString(IsRichKey(), value ? "yes" : "no");
}

void Coffrel::PrepareToOpen(const std::function<void(bool)>& callback) {
    Platform::SafeCallback(callback, IsStoreOpen());
}

void Coffrel::AskForBuy(const std::string& itemID, bool /*consumable*/, std::function<void(bool)> callback) {
    // Only this refusal shows the player an alert; a closed store or an empty id just answers
    // false.
    if (!device::Device::Get().config.online) {
        Platform::SystemAlert("error", "check_network", "ok");
        return Platform::SafeCallback(callback, false);
    }
    if (!IsStoreOpen()) return Platform::SafeCallback(callback, false);
    if (itemID.empty()) {
        Log::Error("Coffrel.AskForBuy item PriceID is Not Set : " + itemID);
        return Platform::SafeCallback(callback, false);
    }

    Platform::SetRecoverPoint(kRecoverPoint);
    const double askedAt = Time::RealNow();
    StelvarHelper::logEvent("purchase", "try", itemID);
    // The id and the callback are captured by value, since the answer may arrive after this method
    // has returned.
    InappController::Instance->BuyProductID(itemID, [itemID, askedAt, callback = std::move(callback)](bool isPaid) {
        const auto seconds = static_cast<float>(Time::RealNow() - askedAt);
        StelvarHelper::logEvent("purchase", isPaid ? "success" : "fail", itemID, isPaid, seconds);
        if (isPaid) {
            // Marks the player only; the goods are not credited here.
            SetIsRich(true);
        } else {
            Log::Warning("Coffrel.AskForBuy fail : False");
        }
        Platform::SafeCallback(callback, isPaid);
        // Saved after the callback, so that settings the caller changes in it are stored too.
        Settings().Save();
    });
}

void Coffrel::CreditPurchase(const ShopItem& item) {
    // Credited before the delivery is noted: if the gain throws, the delivery is not marked as
    // credited. The controller must exist by now.
    Wallet::Gain(item, "iap");
    InappController::Instance->NoteDeliveryCredited();
    Wallet::Save();
}

bool Coffrel::CreditUnclaimed(const std::string& productId) {
    // Without the shop's data, a valid wallet or a matching product the answer is false, and
    // neither the wallet nor the rich mark has changed.
    const ShopItem* item = Context::Coffrel && Wallet::IsValid() ? FindByStoreId(productId) : nullptr;
    if (!item) return false;
    SetIsRich(true);
    // A store may deliver a permanent product again, as part of a restore.
    const bool isHeldAlready = !item->consumable && !item->rewards.empty() && !IsMissingOrLesser(item->rewards.front());
    // A permanent product whose first reward is already held is not credited twice, yet the answer
    // is still true because the delivery is dealt with. A consumable is credited on every
    // delivery.
    if (!isHeldAlready) CreditPurchase(*item);
    return true;
}

void Coffrel::RestoreAllPurchases(std::function<void(const PriceIds&)> callback) {
    Platform::SetRecoverPoint(kRecoverPoint);
    // Stays unset when offline or without a controller, which lets the callback tell an unknown
    // list from an empty one.
    PriceIds owned;
    if (InappController::Instance) {
        InappController::Instance->RestorePurchases({});
        if (device::Device::Get().config.online) owned = InappController::Instance->OwnedProducts();
    }
    if (owned) {
        for (std::string& id : *owned) {
            // Store ids become the shop's price ids in place; an id that no shop item matches is
            // passed on as it came.
            if (const ShopItem* item = FindByStoreId(id)) id = item->GetPriceID();
        }
    }
    // Answers a frame later in every case, even when nothing could be asked.
    TaskManager::DoNextFrame([callback = std::move(callback), owned] { Platform::SafeCallback(callback, owned); });
}

void Coffrel::UpdateInventory(const std::vector<std::string>& itemids) {
    // Also upgrades a finite holding to an endless one, which RestoreMissing leaves as it is.
    Restore(itemids, IsMissingOrLesser);
}

void Coffrel::RestoreMissing(const std::vector<std::string>& itemids) {
    Restore(itemids, IsMissing);
}

void Coffrel::DisableCashPurchase() {
    Log::Info("DisableCashPurchase");
    for (ShopItem& item : Context::Coffrel->shopItems) {
        // Changes only the loaded shop items; items with another price type stay enabled.
        if (item.GetPriceType() == PriceType::Cash) item.enabled = false;
    }
}

void Coffrel::DisableShopItemByPriceID(const std::string& priceId) {
    Log::Info("DisableShopItemByPriceID:" + priceId);
    if (ShopItem* item = Context::Coffrel->GetShopItemByPriceID(priceId)) item->enabled = false;
}

void Coffrel::Refund(const std::string& priceId) {
    if (const ShopItem* item = Context::Coffrel->GetShopItemByPriceID(priceId)) Wallet::Refund(*item);
}

void Coffrel::OpenStore(const std::string& /*storeParam*/, bool /*reviewPage*/) {
    Platform::SetRecoverPoint(kRecoverPoint);
    // Opening and searching the store both end in the rating request, whatever the arguments.
    Quentara::AdsManager::Ins->RateApp();
}

void Coffrel::SearchStore(const std::string& /*term*/) {
    OpenStore();
}

}  // namespace Tarnwell::Store
