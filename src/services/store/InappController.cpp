/*
 * Carries a purchase from the request to the store's acknowledgement. A routine opens the store,
 * whose events then come back through the WhileAlive handlers. A request leaves its callback in
 * callbackBuy, and the delivery, failure or deferral of the same product takes it out and answers
 * it. A delivery is credited first, with a note under its transaction id in the settings; it is
 * acknowledged once the settings are written, and only then does the note go.
 */
#include "services/store/InappController.h"

#include <fmt/format.h>

#include "core/native/DeviceInfo.h"
#include "device/Device.h"
#include "services/ClaimSingleton.h"
#include "services/store/Coffrel.h"

namespace {

constexpr float kRetrySeconds = 5;
constexpr const char* kProductPrefix = "com.tarnwell.go.lumora.iap.";
// With a transaction id, the settings key of a delivery that is credited but may not be acknowledged yet.
constexpr const char* kCreditedPrefix = "IAP_CREDITED_";

bool IsApplePlatform() {
    return DeviceInfo::PlatformName() == "iOS" || DeviceInfo::PlatformName() == "macOS";
}

// A handler for the store that falls silent when the controller is gone.
template <class... Args>
auto WhileAlive(InappController& controller, void (InappController::*method)(Args...)) {
    // The lambda takes exactly the parameters of the method, references included, and tests the
    // reference at each call, not just when the handler is made.
    return [self = Ref<InappController>(controller), method](Args... args) {
        if (self) (self.Get()->*method)(args...);
    };
}

}  // namespace

void InappController::Describe(ClassTable& table) const {
    table.Method("IsInitialized", &InappController::IsInitialized).Method("RemoveAds", &InappController::RemoveAds);
}

void InappController::OnWake() {
    ClaimSingleton(Instance, *this);
}

void InappController::OnStart() {
    builder.developmentStoreAsksPlayer = true;
    builder.mockWindowsBilling = true;
    // The products must all be in the builder before the routine starts, because the routine
    // passes it to Open.
    for (const MyIAPInfo& info : listIAP) {
        builder.products.push_back({.id = info.id,
                                    .type = info.type,
                                    .stores = {"AppleAppStore", "GooglePlay"},
                                    .title = info.title,
                                    .dollars = info.cost});
    }
    Start(CoKeepOpening());
}

// Looks every five seconds until the store is open. isIniting stops a second Open while the first
// is unanswered; OnInitializeFailed clears it, so a later round tries again. Being offline just
// skips the round.
Routine InappController::CoKeepOpening() {
    device::Device& device = device::Device::Get();
    while (true) {
        if (device.config.online) {
            if (IsInitialized()) co_return;
            if (!std::exchange(isIniting, true)) device.purchases->Open(builder, StoreEvents());
        }
        co_await Seconds(kRetrySeconds);
    }
}

device::StoreEvents InappController::StoreEvents() {
    return {.opened = WhileAlive(*this, &InappController::OnInitialized),
            .failedToOpen = WhileAlive(*this, &InappController::OnInitializeFailed),
            .delivered = WhileAlive(*this, &InappController::ProcessPurchase),
            .purchaseFailed = WhileAlive(*this, &InappController::OnPurchaseFailed)};
}

// Both pointers are set before onInitSuccess fires, because IsInitialized tests them and a
// listener may ask for prices at once.
void InappController::OnInitialized(device::StoreCounter& counter, device::AppleStoreExtras& extras) {
    m_Controller = &counter;
    m_AppleExtensions = &extras;
    extras.SetDeferralListener(WhileAlive(*this, &InappController::OnDeferred));
    onInitSuccess();
}

void InappController::OnInitializeFailed(device::StoreFailure reason) {
    isIniting = false;
    Log::Info("Billing failed to initialize!");
    switch (reason) {
        case device::StoreFailure::PurchasingUnavailable: return Log::Info("Billing disabled!");
        case device::StoreFailure::NoProductsAvailable: return Log::Info("No products available for purchase!");
        case device::StoreFailure::AppNotKnown:
            return Log::Error("Is your App correctly uploaded on the relevant publisher console?");
        case device::StoreFailure::Unknown: return;
    }
}

// With the prefix in front of "noads" this gives "noads"; an id without the prefix comes back
// unchanged.
std::string InappController::StoreId(const std::string& priceId) {
    return text::Replace(priceId, kProductPrefix, "");
}

// A purchase that cannot start is answered with false before this returns. One that did start
// keeps its callback until TakeCallback finds it by the store's id, which is why the shortened id
// is stored.
void InappController::BuyProductID(const std::string& productId, Callback callback) {
    const std::string id = StoreId(productId);
    Log::Info("product id =" + id);
    if (StartPurchase(id)) {
        callbackBuy = PendingPurchase{id, std::move(callback)};
    } else if (callback) {
        callback(false);
    }
}

bool InappController::StartPurchase(const std::string& id) {
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
    } else if (callbackBuy) {
        Log::Info("BuyProductID: FAIL. Another purchase is pending: " + callbackBuy->productId);
    } else if (!IsAvaiable(id)) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } else {
        try {
            m_Controller->Buy(id);
            // Reached only when Buy did not throw. An exception counts as a refusal, so nothing is
            // left pending.
            return true;
        } catch (const std::exception& error) {
            Log::Info(fmt::format("BuyProductID: FAIL. Exception during purchase. {}", error.what()));
        }
    }
    return false;
}

// An event for another product gets an empty callback and leaves the pending purchase in place.
// The exchange clears callbackBuy before the callback runs, so the callback may itself start the
// next purchase.
InappController::Callback InappController::TakeCallback(const std::string& productId) {
    if (!callbackBuy || callbackBuy->productId != productId) return {};
    return std::exchange(callbackBuy, std::nullopt)->callback;
}

void InappController::ProcessPurchase(const device::Delivery& delivery) {
    Log::Info("Purchase OK: " + delivery.productId);
    const std::string key = kCreditedPrefix + delivery.transactionId;
    // The same delivery can come again, for instance when the game was cut off before Acknowledge.
    // If its note is there, the credit is skipped and only the acknowledgement is tried again.
    if (!Settings().Has(key)) {
        Log::Info("=======> ProcessEventSuccess <====== " + delivery.productId);
        // While this is set, NoteDeliveryCredited marks this delivery, so the crediting code needs
        // no transaction id. It is cleared below, lest a later credit be noted under the wrong
        // delivery.
        creditedKey = key;
        // The callback returns nothing, so the note tells whether it credited the goods: the key
        // was absent a moment ago and exists now only if it was written meanwhile. CreditUnclaimed
        // then is not called, as it would credit the goods a second time.
        if (const Callback callback = TakeCallback(delivery.productId)) engine::Guarded([&] { callback(true); });
        // Nobody was waiting, or the one who was did not credit it. What cannot be credited stays with the store.
        const bool isCredited = Settings().Has(key) || Tarnwell::Store::Coffrel::CreditUnclaimed(delivery.productId);
        creditedKey.clear();
        if (!isCredited) return Log::Warning("No shop item for the paid product " + delivery.productId);
    }
    // The store hears of it only once the credit is on disk, also when a hold puts the write off until its end.
    Settings().WhenSaved([self = Ref<InappController>(*this), delivery, key](engine::SettingsStore::SaveResult saved) {
        // Without a successful write the delivery stays unacknowledged and the note stays too. The
        // note is removed only after Acknowledge returns true; removed sooner, a repeated delivery
        // would be credited again.
        if (self && saved == engine::SettingsStore::SaveResult::Written && self->m_Controller->Acknowledge(delivery)) {
            Settings().Remove(key);
        }
    });
}

void InappController::NoteDeliveryCredited() {
    // Only the presence of the key counts, not the 1. Outside a delivery the key is empty and the
    // call does nothing.
    if (!creditedKey.empty()) Settings().SetInt(creditedKey, 1);
}

void InappController::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::Info("Purchase failed: " + productId);
    Log::Info(reason);
    if (const Callback callback = TakeCallback(productId)) callback(false);
}

void InappController::OnDeferred(const std::string& productId) {
    Log::Info("Purchase deferred: " + productId);
    // Approval can take days. The screen goes on, and the delivery is credited whenever it comes.
    if (const Callback callback = TakeCallback(productId)) callback(false);
}

void InappController::RestorePurchases(Callback callback) {
    if (!IsInitialized()) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
    } else if (IsApplePlatform()) {
        Log::Info("RestorePurchases started ...");
        // The callback is moved away here, so this branch has to return; the last line answers
        // only for the two refusals.
        return m_AppleExtensions->RedeliverOwned([callback = std::move(callback)](bool result) {
            Log::Info("RestorePurchases continuing: " + text::FromBool(result) +
                      ". If no further messages, no purchases available to restore.");
            if (callback) callback(result);
        });
    } else {
        Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " + DeviceInfo::PlatformName());
    }
    if (callback) callback(false);
}

std::optional<std::vector<std::string>> InappController::OwnedProducts() const {
    if (!IsInitialized()) return std::nullopt;
    return m_Controller->OwnedProducts();
}
