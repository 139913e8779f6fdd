/*
 * Builds an item from the catalogue's entry of that id, turning a negative count into kInfinite.
 */
#include "data/wallet/InventoryItem.h"

#include "core/platform/Context.h"
#include "services/store/CoffrelContext.h"

namespace Tarnwell {

InventoryItem::InventoryItem(const std::string& id) : id(id), hidden(false) {
    if (const InventoryItem* listed = Context::Coffrel->GetInventoryItemByID(id)) *this = *listed;
    if (count < 0) count = kInfinite;
}

}  // namespace Tarnwell
