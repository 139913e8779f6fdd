/*
 * Loads the list of interstitial zones and answers which zone applies to a screen. GetConfig
 * builds the object and fills it from the settings copy, or from the resource on a first run or
 * after a version change. Both ways go through ReadZones, which replaces the list only with one
 * that has zones in it. Bad data is logged and not thrown to the caller, so zoneList may still be
 * null afterwards, and the lookups allow for that.
 */
#include "services/ads/Configuration.h"

#include <fmt/format.h>

#include "core/native/AndroidExt.h"
#include "core/platform/Platform.h"
#include "core/toolkit/TaskManager.h"
#include "data/json/JsonReader.h"
#include "services/diagnostics/Debugger.h"

namespace Tarnwell::Promotion {
namespace {

// The name of the resource, and the settings key of its copy.
constexpr const char* kZoneList = "InterstitialZone";
constexpr const char* kRequiredNetwork = "admob";

// The place for a remote zone list to arrive. None does.
Routine CoUpdateZoneListByRemoteConfig() {
    co_await Until([] { return Platform::FinishedCheckFirebase; });
}

}  // namespace

std::shared_ptr<Configuration> Configuration::GetConfig() {
    auto config = std::make_shared<Configuration>();
    // Starts as an empty list, not null, so Validate passes its null check, while
    // GetOrdersByFilter still answers with nothing.
    config->order = std::make_shared<std::vector<Order>>();
    config->UpdateZoneList();
    return config;
}

void Configuration::UpdateZoneList() {
    // A new version may ship other zones, so the stored copy gives way to the resource then.
    if (!Settings().Has(kZoneList) || GetVersionChanged()) {
        UpdateZoneListByResource();
    } else {
        UpdateZoneListByPrefs();
    }
    try {
        TaskManager::StartRoutine(CoUpdateZoneListByRemoteConfig());
    } catch (const std::exception& error) {
        Debugger::LogError(fmt::format("Configuration UpdateZoneListByRemoteConfig {}", error.what()));
    }
}

bool Configuration::GetVersionChanged() {
    // Without a stored version, 1.0.0 is assumed, so a game at that version counts as unchanged.
    return Settings().GetString("CurrentVersion", "1.0.0") != Native::AndroidExt::GetBundleVersion();
}

void Configuration::UpdateZoneListByResource() {
    const std::string json = Resources::TryRead(kZoneList).value_or("");
    if (json.empty()) return Debugger::Assert(false, "Configuration.LoadZoneList zonelist is null or empty!!");
    try {
        // Stored only after it has been read and found to hold zones, so a broken or empty
        // resource cannot overwrite a good copy.
        if (ReadZones(json)) Settings().SetString(kZoneList, json);
    } catch (const JsonDeserializationException& error) {
        Debugger::LogError(fmt::format("AdManager.LoadFromJson JsonDeserializationException : {} on Line:{}  Col:{}",
                                       error.what(), error.line, error.column));
    }
}

void Configuration::UpdateZoneListByPrefs() {
    try {
        // A copy that cannot be read leaves zoneList as it was; the resource is not tried in its
        // place.
        ReadZones(Settings().GetString(kZoneList));
    } catch (const JsonDeserializationException& error) {
        Debugger::LogError(
            fmt::format("Promotion.UpdateZoneListByPrefs JsonDeserializationException : {}", error.what()));
    }
}

bool Configuration::ReadZones(const std::string& json) {
    auto zones = JsonReader::Deserialize<decltype(zoneList)>(json);
    const bool hasZones = zones && !zones->empty();
    Debugger::Assert(hasZones, "Configuration.LoadZoneList zone is null or empty!!");
    if (hasZones) zoneList = std::move(zones);
    return hasZones;
}

// The result points into zoneList, so it must not be kept beyond the next update of the list.
// Where several zones match, the first one wins.
const InterstitialZone* Configuration::GetZoneByCondition(std::string_view zone, bool isEnter) const {
    if (!zoneList) return nullptr;
    const auto when = isEnter ? InterstitialZone::WHEN::IN : InterstitialZone::WHEN::OUT;
    for (const InterstitialZone& candidate : *zoneList) {
        if (candidate.IsStatusMatch(zone, when)) return &candidate;
    }
    return nullptr;
}

bool Configuration::IsMatchCondition(std::string_view zoneName, bool isEnter) const {
    return GetZoneByCondition(zoneName, isEnter) != nullptr;
}

std::optional<std::vector<Order>> Configuration::GetOrdersByFilter(
    AdManager::AdType typeFilter, const std::optional<std::string>& networkFilter) const {
    if (!order) return std::nullopt;
    std::vector<Order> matches;
    for (const Order& candidate : *order) {
        // Without a network filter, every order of the type matches. The matches are copies, so
        // changing them leaves the configuration alone.
        if (candidate.adType == typeFilter && (!networkFilter || candidate.adNetwork == networkFilter)) {
            matches.push_back(candidate);
        }
    }
    if (matches.empty()) return std::nullopt;
    return matches;
}

std::string Configuration::Validate() const {
    if (!zoneList) return "Error: zoneList is null";
    if (!order) return "Error: order is null";
    for (const Order& candidate : *order) {
        // Orders of type NONE may name any network; the rest must name the required one. An empty
        // list passes. The message gives the required name, not the one found.
        if (candidate.adType != AdManager::AdType::NONE && candidate.adNetwork != kRequiredNetwork) {
            return fmt::format("Error: {} is not exist!", kRequiredNetwork);
        }
    }
    return "success";
}

}  // namespace Tarnwell::Promotion
