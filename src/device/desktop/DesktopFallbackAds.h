// A fallback service that serves test ads. From the frame after its set-up it is always ready, except while the device
// is offline or its failures name "fallbackAds".
#pragma once

#include "device/FallbackAds.h"
#include "engine/base/Object.h"

namespace device {

class DesktopFallbackAds : public FallbackAds, public engine::Object {
public:
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId) override;
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(Result)> onResult) override;

private:
    bool isInitialized = false;
};

}  // namespace device
