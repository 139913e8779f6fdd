/*
 * Looks up products, starts purchases and records and reports how they end. A screen calls
 * Product, then Begin, and in its callback lifts the lock and picks the reports that suit it. Two
 * flags in the user's progress make the first purchase and the first return to the store count
 * once each.
 */
#include "meta/store/Purchase.h"

#include "core/director/Director.h"
#include "core/platform/Context.h"
#include "data/levels/Level.h"
#include "data/wallet/Wallet.h"
#include "meta/Progress.h"
#include "services/diagnostics/StelvarHelper.h"
#include "services/store/CoffrelContext.h"
#include "services/store/StoreService.h"
#include "ui/scene/Scene.h"

using Tarnwell::ShopItem;

namespace Purchase {
namespace {

std::string StoreOrder() {
    return Settings().GetString("PurchasedUserStoreItemOrderTest");
}

const char* TestLetter() {
    // No stored order gives "A", any stored text gives "B".
    return StoreOrder().empty() ? "A" : "B";
}

}  // namespace

const ShopItem& Product(const std::string& id) {
    const ShopItem* product = Tarnwell::Context::Coffrel->GetShopItemByID(id);
    // A product without rewards is refused here, so that HeldCount and the screens can read
    // rewards.front() without a test.
    if (!product || product->rewards.empty()) throw engine::Error("The catalogue has no product \"" + id + "\"");
    return *product;
}

int HeldCount(const ShopItem& product) {
    return Tarnwell::Wallet::GetItemCount(product.rewards.front().itemId);
}

void Begin(const ShopItem& product, std::function<void(bool)> onResult) {
    Scene::Lock("Loading");
    StoreService::ProcessBuyItem(&product, std::move(onResult));
}

void RecordCoinSale(const std::string& key, const std::string& productId) {
    Settings().SetInt(key, 1);
    Settings().Save();
    StelvarHelper::logEvent("Buy_Coin", productId, "");
}

bool LogIfFirst(const std::string& productId) {
    // Reads and clears the flag in one step, so a second call returns false and reports nothing.
    if (!std::exchange(Progress::User().isFirstBuyIAP, false)) return false;
    StelvarHelper::logEvent("FirstBuyIAP", Director::GetLastLevel()->AnalyticsName(), productId);
    Progress::SaveUser();
    return true;
}

void LogInStore(const ShopItem& product) {
    // A first purchase is reported as FirstBuyIAP alone, a later one as StoreTest with the letter
    // and the price.
    if (!LogIfFirst(product.id)) StelvarHelper::logEvent("StoreTest", false, TestLetter(), product.id, product.price);
}

void LogFirstReturn() {
    Data::UserDataRecord& user = Progress::User();
    // Until the first purchase the second flag is left standing, so that the return can still be
    // reported later.
    if (user.isFirstBuyIAP || !user.isFirstStoreAfterPuchase) return;
    user.isFirstStoreAfterPuchase = false;
    Progress::SaveUser();
    StelvarHelper::logEvent("StoreTest", true, TestLetter());
}

bool IsHighPriceOrder() {
    return StoreOrder() == "highprice";
}

}  // namespace Purchase
