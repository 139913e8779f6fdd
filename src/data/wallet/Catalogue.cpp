#include "data/wallet/Catalogue.h"

#include <fmt/format.h>

#include "data/json/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace Tarnwell {
namespace {

template <class Item>
std::vector<Item> LoadTable(std::string_view name) {
    try {
        return JsonReader::Deserialize<std::vector<Item>>(engine::Resources::Read(name));
    } catch (const JsonDeserializationException& error) {
        engine::Log::Error(fmt::format("{}.json:{}:{}: {}", name, error.line, error.column, error.what()));
        return {};
    }
}

}  // namespace

std::vector<InventoryItem> LoadInventoryTable() {
    return LoadTable<InventoryItem>("Inventory");
}

std::vector<ShopItem> LoadShopTable() {
    return LoadTable<ShopItem>("Shop");
}

}  // namespace Tarnwell
