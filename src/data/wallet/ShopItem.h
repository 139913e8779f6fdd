#pragma once

#include <string>
#include <vector>

#include "data/json/JsonField.h"
#include "data/wallet/InventoryItem.h"

namespace Tarnwell {

enum class ItemType { Cash2Item, Action2Item };
enum class PriceType { Cash, Action };

struct Price {
    std::string name;
    std::string priceID;
};

// One product of the store: a price, in money or as an action, and the rewards that the wallet credits for it.
struct ShopItem {
    enum class Category { Item, Reward };

    struct Package {
        std::string itemId;
        int count = 0;

        bool IsInfinite() const { return InventoryItem::IsInfiniteCount(count); }
        // The wallet's item of this id, or null.
        InventoryItem* GetItem() const;

        static auto JsonFields() {
            return std::tuple{JsonField("itemId", &Package::itemId), JsonField("count", &Package::count)};
        }
    };

    // Both judge by the first reward.
    bool IsInfinite() const;
    bool IsSellable() const;

    bool IsCashPrice() const { return type == ItemType::Cash2Item; }
    bool IsTangibleItem() const { return IsCashPrice(); }
    bool IsActionPrice() const { return type == ItemType::Action2Item; }
    PriceType GetPriceType() const { return IsCashPrice() ? PriceType::Cash : PriceType::Action; }
    const std::string& GetPrice() const { return price; }
    const std::string& GetServerPrice() const { return serverPrice.empty() ? price : serverPrice; }
    void SetServerPrice(const std::string& text) { serverPrice = text; }
    const std::string& GetPriceID() const { return productId; }

    // The pieces of an action item's product id, empty when it is malformed; "buy" for any other item.
    std::string GetBuyButtonName() const;
    std::string GetActionTarget() const;
    std::string GetActionMethod() const;

    std::string id;
    ItemType type = ItemType::Cash2Item;
    std::string icon;  // A sprite name.
    bool consumable = false;
    std::string name;
    std::string description;
    bool enabled = true;
    std::vector<Package> rewards;
    std::string price;
    std::string serverPrice;  // Localized by the store service; empty until known.
    std::string productId;    // The store's id, or "[ButtonName]@[SceneObjectName].[MessageToSend]".

    static auto JsonFields() {
        return std::tuple{
            JsonField("id", &ShopItem::id),
            JsonField("type", &ShopItem::type),
            JsonField("icon", &ShopItem::icon),
            JsonField("consumable", &ShopItem::consumable),
            JsonField("name", &ShopItem::name),
            JsonField("description", &ShopItem::description),
            JsonField("enabled", &ShopItem::enabled),
            JsonField("rewards", &ShopItem::rewards),
            JsonField("price", &ShopItem::price),
            JsonField("serverPrice", &ShopItem::serverPrice),
            JsonField("productId", &ShopItem::productId),
        };
    }
};

}  // namespace Tarnwell
