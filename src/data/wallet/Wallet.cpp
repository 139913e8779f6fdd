/*
 * Forwards static calls to the one active WalletInstance and carries the events that instances
 * raise. The forwarding calls test current() first, which logs an error when no wallet is set, and
 * then fall back to a neutral answer. SetCurrent must come before any of them is useful.
 */
#include "data/wallet/Wallet.h"

#include <utility>

#include "engine/base/Log.h"

namespace Tarnwell {
namespace {

// Shared ownership: pointers handed out by current(), Get() and inventory() last only as long as
// some owner keeps the instance.
std::shared_ptr<WalletInstance> active;

}  // namespace

WalletInstance* Wallet::current() {
    if (!active) engine::Log::Error("Wallet.current is null");
    return active.get();
}

void Wallet::SetCurrent(std::shared_ptr<WalletInstance> wallet) {
    // An instance that was never loaded is skipped, as its Save would only log an error and
    // refuse.
    if (IsValid()) active->Save();
    active = std::move(wallet);
}

bool Wallet::IsValid() {
    return active && active->loaded();
}

const std::deque<InventoryItem>* Wallet::inventory() {
    return current() ? &active->inventory() : nullptr;
}

bool Wallet::hasNonConsumable() {
    return current() && active->hasNonConsumable();
}

InventoryItem* Wallet::Get(const std::string& id) {
    return current() ? active->Get(id) : nullptr;
}

int Wallet::GetItemCount(const std::string& id) {
    return current() ? active->GetItemCount(id) : 0;
}

void Wallet::Gain(const ShopItem& shopItem, const std::string& where) {
    if (current()) active->Gain(shopItem, where);
}

void Wallet::Gain(const std::string& id, int count, const std::string& where) {
    if (current()) active->Gain(id, count, where);
}

bool Wallet::Use(const std::string& id, int count, const std::string& where) {
    return current() && active->Use(id, count, where);
}

void Wallet::Refund(const ShopItem& shopItem) {
    if (current()) active->Refund(shopItem);
}

bool Wallet::Save() {
    return current() && active->Save();
}

void Wallet::MigrationFromBalanceToInventory(const std::string& id) {
    if (current()) active->MigrationFromBalanceToInventory(id);
}

// Needs no active wallet, so an instance can raise events before it is made current.
void Wallet::FireItemChangedEvent(const InventoryItem& item, int change) {
    itemChangedCallback.Raise(item, change);
}

void Wallet::FireLoadingDoneEvent() {
    loadingDoneCallback.Raise();
}

}  // namespace Tarnwell
