/*
 * Finds the product in the store context and lets ShopItem choose between its two price texts.
 */
#include "data/wallet/ServerPrice.h"

#include "core/platform/Context.h"
#include "services/store/CoffrelContext.h"

namespace Tarnwell {

std::string ServerPrice::GetItemPrice(const std::string& id) {
    const ShopItem* item = Context::Coffrel->GetShopItemByID(id);
    return item ? item->GetServerPrice() : std::string();
}

}  // namespace Tarnwell
