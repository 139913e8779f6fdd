/*
 * Keeps the unpaid prize in the settings as two words, picks the odds by the player's coins and
 * works out how far the wheel turns. SetOwed writes the prize, LoadOwed reads it back and
 * ClearOwed drops it. LoadOwed checks both words, so a damaged text or a sector outside 0 to 7
 * counts as no prize.
 */
#include "meta/spin/PrizeWheel.h"

#include <fmt/format.h>

#include "engine/Vocabulary.h"
#include "meta/StoredTime.h"

namespace PrizeWheel {

const Weights& WeightsFor(int coins) {
    constexpr int kWellOff = 100;
    // Exactly 100 coins already picks the second row.
    return probByCoin[coins >= kWellOff ? 1 : 0];
}

namespace {

constexpr std::string_view kFreeSpin = "free";
constexpr std::string_view kVideoSpin = "video";

}  // namespace

std::optional<OwedPrize> LoadOwed() {
    const std::vector<std::string> parts = text::Split(Settings().GetString(kOwedKey), ' ');
    if (parts.size() != 2 || (parts[0] != kFreeSpin && parts[0] != kVideoSpin)) return std::nullopt;
    const std::optional<int> sector = text::ToInt(parts[1]);
    if (!sector || *sector < 0 || *sector >= MAX_COUNT) return std::nullopt;
    return OwedPrize{.sector = *sector, .isSecondChance = parts[0] == kVideoSpin};
}

void SetOwed(OwedPrize prize) {
    Settings().SetString(kOwedKey, fmt::format("{} {}", prize.isSecondChance ? kVideoSpin : kFreeSpin, prize.sector));
}

void ClearOwed() {
    Settings().Remove(kOwedKey);
}

engine::DateTime ClampAndSaveNextFreeSpinTime() {
    return StoredTime::ClampAndSave(kTimeKey, TimeSpan::FromHours(kHoursBetweenSpins));
}

float TurnBetween(float from, float to) {
    const float shortest = AngleBetween(from, to);
    // A shortest turn of 90 becomes 450 and one of -90 becomes 630, so the wheel always turns
    // forwards.
    return shortest + (shortest >= 0 ? 360.0f : 720.0f);
}

}  // namespace PrizeWheel
