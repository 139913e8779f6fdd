/*
 * Serves test ads whose readiness is worked out afresh from the device's configuration at each
 * question. The set-up and each result go through Later, so the caller's onResult is not called
 * straight from Show.
 */
#include "device/desktop/DesktopFallbackAds.h"

#include "device/Device.h"
#include "device/desktop/Later.h"
#include "device/desktop/TestAdViews.h"
#include "engine/base/Log.h"

namespace device {

// An empty gameId leaves isInitialized false, and then IsReady refuses both placements.
void DesktopFallbackAds::Initialize(const std::string& gameId) {
    // Not at once, or the game's very first screen would open under an ad.
    Later(*this, [this, gameId] { isInitialized = !gameId.empty(); });
}

bool DesktopFallbackAds::IsReady(std::string_view placement) const {
    const DeviceConfig& config = Device::Get().config;
    const bool isKnown = placement == kInterstitialPlacement || placement == kRewardedPlacement;
    return isInitialized && isKnown && config.online && !config.Fails("fallbackAds");
}

void DesktopFallbackAds::Show(std::string_view placement, std::function<void(Result)> onResult) {
    // The card's dismiss handler keeps a copy of this, since the card is answered after Show has
    // returned.
    const auto answer = [this, onResult = std::move(onResult)](Result result) {
        Later(*this, [onResult, result] { onResult(result); });
    };
    if (!IsReady(placement)) return answer(Result::Failed);
    ShowTestAdCard({.isRewarded = placement == kRewardedPlacement,
                    .onClick = [] { engine::Log::Info("The fallback ad was clicked"); },
                    .onDismiss = [answer](bool isWatched) { answer(isWatched ? Result::Finished : Result::Skipped); }});
}

}  // namespace device
