/*
 * Builds an order from plain values, turning the ad type's name into the enum on the way.
 */
#include "services/ads/Order.h"

namespace Tarnwell::Promotion {
namespace {

AdManager::AdType ParseAdType(std::string_view name) {
    using enum AdManager::AdType;
    if (name == "NONE") return NONE;
    if (name == "INTERSTITIAL") return INTERSTITIAL;
    if (name == "BANNER") return BANNER;
    if (name == "VIDEO") return VIDEO;
    throw engine::Error("Unknown ad type: " + std::string(name));
}

}  // namespace

// `label` has no parameter and starts empty. When ParseAdType throws, construction ends there and
// no order exists.
Order::Order(std::string network, std::string_view typeName, std::vector<std::string> placementIds, std::string key)
    : adNetwork(std::move(network)),
      adType(ParseAdType(typeName)),
      primaryKey(std::move(key)),
      placementID(std::move(placementIds)) {}

}  // namespace Tarnwell::Promotion
