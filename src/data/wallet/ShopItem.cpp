/*
 * Decides whether a product can be sold, from its first reward and what the wallet holds, and cuts
 * an action item's product id into button, target and method. The cutting works on optional texts,
 * so one failed cut passes through the next and is logged once, in ActionPiece.
 */
#include "data/wallet/ShopItem.h"

#include <optional>

#include "data/wallet/Wallet.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace Tarnwell {
namespace {

using Piece = std::optional<std::string>;
enum class Side { Before, After };

// One side of a text that holds the separator exactly once.
Piece SideOf(const Piece& text, Side side, char separator) {
    if (!text) return std::nullopt;
    const std::vector<std::string> pieces = engine::text::Split(*text, separator);
    if (pieces.size() != 2) return std::nullopt;
    return side == Side::Before ? pieces.front() : pieces.back();
}

std::string ActionPiece(const ShopItem& item, const Piece& piece) {
    if (!item.IsActionPrice()) return "buy";
    if (!piece) {
        engine::Log::Error(
            "Action ShopItem \"" + item.id +
            "\" PriceID is mal formrmed \n Valid Format : [ButtonName]@[SceneObjectName].[MessageToSend]");
    }
    return piece.value_or("");
}

bool CheckHasRewards(const ShopItem& item) {
    if (item.rewards.empty()) engine::Log::Error("ShopItem \"" + item.id + "\" rewards is not set");
    return !item.rewards.empty();
}

}  // namespace

InventoryItem* ShopItem::Package::GetItem() const {
    return Wallet::Get(itemId);
}

bool ShopItem::IsInfinite() const {
    return CheckHasRewards(*this) && rewards.front().IsInfinite();
}

// A reward not yet held can be sold. A held one cannot when infinite; otherwise a consumable sells
// again and again, a permanent item only while its count is 0.
bool ShopItem::IsSellable() const {
    if (!enabled || !CheckHasRewards(*this)) return false;
    const InventoryItem* held = rewards.front().GetItem();
    if (!held) return true;
    return !held->IsInfinite() && (held->consumable || held->count == 0);
}

std::string ShopItem::GetBuyButtonName() const {
    return ActionPiece(*this, SideOf(productId, Side::Before, '@'));
}

std::string ShopItem::GetActionTarget() const {
    return ActionPiece(*this, SideOf(SideOf(productId, Side::After, '@'), Side::Before, '.'));
}

// Cuts the whole id at '.', so a second dot anywhere, even in the button name, makes it malformed.
std::string ShopItem::GetActionMethod() const {
    return ActionPiece(*this, SideOf(productId, Side::After, '.'));
}

}  // namespace Tarnwell
