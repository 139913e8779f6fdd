#pragma once

#include <functional>
#include <string>

#include "data/wallet/ShopItem.h"

// The steps that the store's screens share when they sell a product of the catalogue.
namespace Purchase {

inline constexpr const char* kAdFree = "adfree";

// Throws when the catalogue lacks the product or its reward.
const Tarnwell::ShopItem& Product(const std::string& id);
// How many the wallet holds of the product's first reward.
int HeldCount(const Tarnwell::ShopItem& product);

// Locks the screens behind a busy text, which the callback must lift. On success the wallet has been credited.
void Begin(const Tarnwell::ShopItem& product, std::function<void(bool isBought)> onResult);

// Stores the mark of a sale of coins and reports it.
void RecordCoinSale(const std::string& key, const std::string& productId);
// Reports the player's first purchase; false for any later one.
bool LogIfFirst(const std::string& productId);
// Reports a purchase in the store, as the first one or for the test of the store's order.
void LogInStore(const Tarnwell::ShopItem& product);
// Reports, once, that a buyer has come back to the store.
void LogFirstReturn();

// The store leads with its dearer products.
bool IsHighPriceOrder();

}  // namespace Purchase
