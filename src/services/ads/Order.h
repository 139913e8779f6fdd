// An order for one kind of ad at one ad network.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/json/JsonField.h"
#include "services/ads/AdManager.h"

namespace Tarnwell::Promotion {

struct Order {
    // Throws when `typeName` is not the name of an AdManager::AdType.
    Order(std::string network, std::string_view typeName, std::vector<std::string> placementIds, std::string key);

    std::string adNetwork;
    AdManager::AdType adType;
    std::string primaryKey;
    std::vector<std::string> placementID;
    std::string label;

    static auto JsonFields() {
        return std::tuple{JsonField("adNetwork", &Order::adNetwork), JsonField("adType", &Order::adType),
                          JsonField("primaryKey", &Order::primaryKey), JsonField("placementID", &Order::placementID),
                          JsonField("label", &Order::label)};
    }
};

}  // namespace Tarnwell::Promotion
