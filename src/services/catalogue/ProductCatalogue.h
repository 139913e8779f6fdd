#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of the purchase service's product catalogue file, and of the short product list that it starts from.
namespace IAP1 {

struct IAPInfo {
    std::string id;
    int type = 0;  // Consumable 0, non-consumable 1, subscription 2.
};

struct IAPInfos {
    std::vector<IAPInfo> listIAP;
};

struct DefaultDescription {
    int googleLocale = 4;
    std::string title;
    std::string description;
};

// A price, twice: as a number, and as a decimal of four words (low, middle, high, flags) that counts cents.
struct GooglePrice {
    static constexpr std::int32_t kTwoDecimalPlaces = 0x20000;

    std::array<std::int32_t, 4> data{0, 0, 0, kTwoDecimalPlaces};
    double num = 0;
};

using UdpPrice = GooglePrice;

// A JSON array that the tool does not fill, kept as its text so that what somebody entered by hand survives.
struct UntouchedList {
    std::string json = "[]";
};

struct Product {
    std::string id;
    int type = 0;
    UntouchedList storeIDs;
    DefaultDescription defaultDescription;
    std::string screenshotPath;
    int applePriceTier = 0;
    int xiaomiPriceTier = 0;
    std::optional<GooglePrice> googlePrice;
    std::string pricingTemplateID;
    UntouchedList descriptions;
    UdpPrice udpPrice;
    UntouchedList payouts;
};

struct RootObject {
    std::string appleSKU;
    std::string appleTeamID;
    bool enableCodelessAutoInitialization = false;
    std::vector<Product> products;
};

// The settings asset of the purchase tools.
struct IAPSetting {
    bool isUseIAP = false;
};

// The readers throw on malformed text; a missing member keeps its default.
IAPInfos ParseProductList(const std::string& json);
RootObject ParseCatalogue(const std::string& json);

// Compact, with the members in the order of their declaration.
std::string ToJson(const RootObject& catalogue);

}  // namespace IAP1
