// How the bot plays: how far its aim strays, and whether it weighs a shot by what would fall as well as by what it
// pops. The default is the sure player that forecasts every drop; the casual player aims more roughly and, as people
// mostly do, looks only at the group that a shot would pop.
#pragma once

#include <string>

struct BotPlayer {
    // Degrees to either side of the chosen aim, drawn evenly.
    float aimError = 1.0f;
    bool isForecastingDrops = true;

    static BotPlayer Casual() { return {.aimError = 2.5f, .isForecastingDrops = false}; }

    bool operator==(const BotPlayer&) const = default;
    // "bot", "casual", or the settings themselves.
    std::string Name() const;
    // The name with the settings, for a table or a picture.
    std::string Description() const;
};
