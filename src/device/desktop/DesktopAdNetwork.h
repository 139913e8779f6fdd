// An ad network that serves test ads. Loading takes one frame, and fails while the device is offline or its failures
// name "ads".
#pragma once

#include "device/AdNetwork.h"

namespace device {

class DesktopAdNetwork : public AdNetwork {
public:
    void Initialize(const std::string& appId) override;
    std::unique_ptr<Ad> CreateBanner(BannerSize size, AdEvents events) override;
    std::unique_ptr<Ad> CreateInterstitial(AdEvents events) override;
    std::unique_ptr<Ad> CreateRewardedVideo(AdEvents events) override;
};

}  // namespace device
