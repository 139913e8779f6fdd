/*
 * Searches the catalogue tables front to back and ties the wallet's life to the component's.
 * Waking publishes this context, makes the wallet current, loads it and then calls PrepareToOpen;
 * pausing and quitting save it. The lookups hand out pointers into the vectors, so a change that
 * reallocates a table invalidates them.
 */
#include "services/store/CoffrelContext.h"

#include "core/platform/Context.h"
#include "data/wallet/Wallet.h"
#include "services/store/Coffrel.h"

using namespace Tarnwell;

namespace {

template <class Table, class Key>
auto* FindFirst(Table& table, std::string_view wanted, Key key) {
    const auto found = std::ranges::find(table, wanted, key);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

PlatformContext::StoreType CoffrelContext::storeType() const {
    return Context::TWPlatform->storeType;
}

ShopItem* CoffrelContext::GetShopItemByID(std::string_view id) {
    return FindFirst(shopItems, id, &ShopItem::id);
}

ShopItem* CoffrelContext::GetShopItemByPriceID(std::string_view id) {
    return FindFirst(shopItems, id, &ShopItem::GetPriceID);
}

const InventoryItem* CoffrelContext::GetInventoryItemByID(std::string_view id) const {
    return FindFirst(inventoryItems, id, &InventoryItem::id);
}

void CoffrelContext::OnWake() {
    Context::Coffrel = this;
    const auto wallet = std::make_shared<WalletInstance>(*this);
    Wallet::SetCurrent(wallet);
    wallet->Load();
    Store::Coffrel::PrepareToOpen({});
}

void CoffrelContext::OnPause(bool isPaused) {
    // The call that ends a pause comes with false and saves nothing.
    if (isPaused && Wallet::IsValid()) Wallet::Save();
}

void CoffrelContext::OnQuit() {
    if (Wallet::IsValid()) Wallet::Save();
}
