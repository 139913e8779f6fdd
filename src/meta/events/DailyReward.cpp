/*
 * Holds the gift table and decides from the stored flags and the last claim time whether a reward
 * is due.
 */
#include "meta/events/DailyReward.h"

#include "engine/Vocabulary.h"
#include "meta/Progress.h"
#include "meta/StoredTime.h"

namespace DailyReward {

std::span<const Gift> GiftsOf(int day) {
    static const std::array<std::vector<Gift>, kDays> gifts{{
        {{"coin", 20}},
        {{"coin", 30}, {"bomb", 1}},
        {{"coin", 40}, {"rocket", 1}},
        {{"coin", 60}},
        {{"coin", 70}},
        {{"coin", 80}},
        {{"coin", 100}, {"bomb", 1}, {"rocket", 1}},
    }};
    if (day < 0 || day >= kDays) return {};
    return gifts[day];
}

std::vector<std::string> LoadFlags() {
    std::vector<std::string> flags = text::Split(Settings().GetString(kFlagsKey), ',');
    // Fills up short lists: "1,1" gives two used days and five open ones, and an empty text gives
    // seven open days.
    flags.resize(kDays);
    for (std::string& flag : flags) flag = flag.empty() || flag == "0" ? "0" : "1";
    return flags;
}

engine::DateTime ClampAndSaveLastClaimTime() {
    return StoredTime::ClampAndSave(kTimeKey, TimeSpan());
}

bool IsDue() {
    if (!Progress::IsCleared(Progress::kDailyRewardGate)) return false;
    if (std::ranges::count(LoadFlags(), "0") == 0) return false;
    // Dates are compared, not hours, so a claim at 23:50 allows the next one from midnight.
    return ClampAndSaveLastClaimTime().Date() < Clock::Today();
}

}  // namespace DailyReward
