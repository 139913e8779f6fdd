/*
 * Puts a player's settings into words, using the preset's name where all fields equal a preset's
 * and the bare numbers otherwise.
 */
#include "BotPlayer.h"

#include <fmt/format.h>

std::string BotPlayer::Name() const {
    if (*this == BotPlayer{}) return "bot";
    if (*this == Casual()) return "casual";
    return fmt::format("aim error {}{}", aimError, isForecastingDrops ? "" : ", no drop forecast");
}

std::string BotPlayer::Description() const {
    const std::string settings = fmt::format("aims within {} degree{}, {}", aimError, aimError == 1 ? "" : "s",
                                             isForecastingDrops ? "forecasts drops" : "judges a shot by what it pops");
    const std::string name = Name();
    // A name that already spells out the settings is not followed by them again.
    return name.starts_with("aim error") ? settings : fmt::format("{} ({})", name, settings);
}
