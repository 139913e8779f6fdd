// A place for an interstitial: entering or leaving the screen of that name.
#pragma once

#include <string>
#include <string_view>

#include "data/json/JsonField.h"

namespace Tarnwell::Promotion {

struct InterstitialZone {
    enum class WHEN { NONE, IN, OUT };

    std::string Name;
    WHEN When = WHEN::NONE;
    // Carried and reported; the ads manager keeps the one interval that applies.
    int Interval = 0;

    bool IsStatusMatch(std::string_view condition, WHEN when) const { return Name == condition && When == when; }
    std::string ToString() const;

    static auto JsonFields() {
        return std::tuple{JsonField("Name", &InterstitialZone::Name), JsonField("When", &InterstitialZone::When),
                          JsonField("Interval", &InterstitialZone::Interval)};
    }
};

// Lets the JSON reader take a direction by its name.
bool ParseEnum(std::string_view name, InterstitialZone::WHEN& when);

}  // namespace Tarnwell::Promotion
