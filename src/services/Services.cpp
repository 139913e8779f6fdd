/*
 * Puts each service's component on the node it is given and fills it from the shop and inventory
 * tables, a JSON resource or the device's settings. Values are written after the component is
 * added, so the node must still be asleep if the service is to find them when it wakes. The ledger
 * and the purchase controller both draw on the shop table, the latter only for items sold for
 * cash.
 */
#include "services/Services.h"

#include "data/json/JsonReader.h"
#include "data/wallet/Catalogue.h"
#include "device/Device.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/TestAds.h"
#include "services/promotion/MoreGamesLayouts.h"
#include "services/promotion/StoreManager.h"
#include "services/store/CoffrelContext.h"
#include "services/store/InappController.h"

namespace {

const device::DeviceConfig& DeviceConfig() {
    return device::Device::Get().config;
}

// 1.99 of "$ 1.99".
float Dollars(std::string priceText) {
    // Works on its own copy of the text. Only digits and points survive, so "$ 1,299.50" becomes
    // 1299.5; the decimal mark must be a point. Text without a number gives 0.
    std::erase_if(priceText, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    return text::ToFloat(priceText).value_or(0);
}

}  // namespace

void Services::AddLedger(Node& node) {
    auto& ledger = node.Add<CoffrelContext>();
    ledger.inventoryItems = Tarnwell::LoadInventoryTable();
    ledger.shopItems = Tarnwell::LoadShopTable();
}

void Services::AddAdsManager(Node& node) {
    auto& manager = node.Add<Quentara::AdsManager>();
    manager.mailSupport = DeviceConfig().Setting("supportAddress", "support@lumora.example");
    try {
        JsonReader::Populate(Resources::Read("AdsSetting"), manager);
    } catch (const JsonDeserializationException& error) {
        // A parse error is only logged, so the start goes on with the component in place.
        Log::Error(std::string("AdsSetting cannot be read: ") + error.what());
    }
}

void Services::AddPurchaseController(Node& node) {
    auto& controller = node.Add<InappController>();
    for (const Tarnwell::ShopItem& item : Tarnwell::LoadShopTable()) {
        // Items not priced in cash are no store products, so they never reach the list.
        if (!item.IsCashPrice()) continue;
        controller.listIAP.push_back(
            {.id = InappController::StoreId(item.GetPriceID()),
             .type = item.consumable ? device::ProductType::Consumable : device::ProductType::NonConsumable,
             .cost = Dollars(item.price),
             .title = item.name});
    }
}

void Services::AddAdFacade(Node& node) {
    node.Add<AdManager>();
}

void Services::AddPromotionList(Node& node) {
    auto& manager = node.Add<Quentara::StoreManager>();
    manager.AndroidSheetId = DeviceConfig().Setting("promotionSheet");
    manager.AndroidSheetIdIOS = manager.AndroidSheetId;
    manager.GridIdSmall = DeviceConfig().Setting("promotionGridSmall", "0");
    manager.GridIdFull = DeviceConfig().Setting("promotionGridFull", "0");
    // The country is checked only when the settings name a geolocation host.
    manager.checkCountry = !DeviceConfig().Host("geolocation").empty();
}

// Hands over the builders without calling them, so no screen is built here.
void Services::RegisterTemplates() {
    Templates::Register("StoreHome", Quentara::BuildStoreHome);
    Templates::Register("StoreItemUi", Quentara::BuildStoreItemUi);
    Templates::Register("StoreFull", Quentara::BuildStoreFull);
    Templates::Register("TestAds", Quentara::BuildTestAds);
}
