/*
 * Gives a zone's direction a name for reports and turns a name back into a direction when data is
 * read. Both ways share one table, in which a name's position is the enum's value.
 */
#include "services/ads/InterstitialZone.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Tarnwell::Promotion {
namespace {

// In the order of WHEN's enumerators, because both functions convert by position: "OUT" is at 2,
// the value of WHEN::OUT.
constexpr std::array<std::string_view, 3> kWhenNames{"NONE", "IN", "OUT"};

}  // namespace

std::string InterstitialZone::ToString() const {
    // A negative value wraps to a huge one here, so the single bound check below catches it too,
    // and the number is printed instead.
    const auto code = static_cast<std::size_t>(When);
    const std::string when =
        code < kWhenNames.size() ? std::string(kWhenNames[code]) : std::to_string(static_cast<int>(When));
    return fmt::format("Zone ({}) When ({}) Interval ({})", Name, when, Interval);
}

bool ParseEnum(std::string_view name, InterstitialZone::WHEN& when) {
    const auto found = std::ranges::find(kWhenNames, name);
    if (found == kWhenNames.end()) return false;
    when = static_cast<InterstitialZone::WHEN>(found - kWhenNames.begin());
    return true;
}

}  // namespace Tarnwell::Promotion
