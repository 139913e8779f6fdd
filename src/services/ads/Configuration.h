// Which popups have an interstitial before they open or close. The list comes from Settings/InterstitialZone.json and
// is kept in the settings store until the game's version changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/InterstitialZone.h"
#include "services/ads/Order.h"

namespace Tarnwell::Promotion {

class Configuration {
public:
    // In search order; null until a list with a zone in it has been read.
    std::shared_ptr<std::vector<InterstitialZone>> zoneList;
    std::shared_ptr<std::vector<Order>> order;

    static std::shared_ptr<Configuration> GetConfig();

    void UpdateZoneList();
    void UpdateZoneListByResource();
    void UpdateZoneListByPrefs();
    static bool GetVersionChanged();

    // Null when the screen has no zone in that direction.
    const InterstitialZone* GetZoneByCondition(std::string_view zone, bool isEnter) const;
    bool IsMatchCondition(std::string_view zoneName, bool isEnter) const;

    // Nothing in place of an empty list.
    std::optional<std::vector<Order>> GetOrdersByFilter(AdManager::AdType typeFilter,
                                                        const std::optional<std::string>& networkFilter = {}) const;
    // "success", or what is wrong.
    std::string Validate() const;

    static auto JsonFields() {
        return std::tuple{JsonField("zoneList", &Configuration::zoneList), JsonField("order", &Configuration::order)};
    }

private:
    // False for an empty list. Throws JsonDeserializationException.
    bool ReadZones(const std::string& json);
};

}  // namespace Tarnwell::Promotion
