/*
 * Decides whether a feature is live on this device by comparing a stored activation date with
 * today's UTC date. The first query for an id fixes that date, and later ones just read it back.
 */
#include "core/platform/IncrementalUpdate.h"

#include "core/platform/PlatformContext.h"
#include "core/toolkit/TWTool.h"

namespace Tarnwell {
namespace {

// Today when the key is absent or unreadable.
DateTime StoredDate(const std::string& key) {
    return DateTime::Parse(Settings().GetString(key)).value_or(Clock::UtcNow()).Date();
}

}  // namespace

bool IncrementalUpdate::IsActive(const std::string& id, int days) {
    const DateTime today = Clock::UtcNow().Date();
    if (!Settings().Has(id)) {
        // A missing install date reads as today, so it counts as a new installation.
        const bool isNewInstallation = StoredDate(PlatformContext::kInstalledKey) == today;
        const DateTime activation = Clock::Now().AddDays(isNewInstallation ? 0 : GetSeedIdx(days));
        Settings().SetString(id, activation.Format(PlatformContext::kTimeFormat));
    }
    // Once the id is stored, `days` has no more effect.
    return StoredDate(id) <= today;
}

int IncrementalUpdate::GetSeedIdx(int index) {
    return TWTool::GetUniqueIndex(index);
}

}  // namespace Tarnwell
