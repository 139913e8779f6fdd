#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace device {

// The second advertising service, asked when the ad network has nothing loaded. It loads its placements by itself.
class FallbackAds {
public:
    enum class Result { Failed, Skipped, Finished };

    static constexpr std::string_view kInterstitialPlacement = "video";
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

    virtual ~FallbackAds() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;

    // Answers exactly once, in a later frame; with `Failed` when the placement is not ready.
    virtual void Show(std::string_view placement, std::function<void(Result)> onResult) = 0;
};

}  // namespace device
