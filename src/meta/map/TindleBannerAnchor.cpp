/*
 * Converts the camera's view and the banner's pixel height into world units and places edges from
 * them; the first call of GetBannerPositionY() fills the shared measurements.
 */
#include "meta/map/TindleBannerAnchor.h"

#include "core/toolkit/TWTool.h"
#include "services/ads/AdManager.h"

namespace {

Camera& MainCamera() {
    return *Ref<Camera>(Camera::Main());
}

float BannerPixels() {
    return static_cast<float>(AdManager::GetBannerHeightInPixel());
}

}  // namespace

Vec2 TindleBannerAnchor::GetScreenSize2() {
    return MainCamera().ViewSize();
}

float TindleBannerAnchor::GetBannerPositionY() {
    if (!isSet) {
        totalpoint = GetScreenSize2();
        bannerHeightToWorldPointY = MainCamera().ScreenToWorld({0, BannerPixels()}).y + totalpoint.y / 2;
        isSet = true;
    }
    return -std::abs(totalpoint.y) / 2;
}

Vec2 TindleBannerAnchor::GetScreenSize() {
    const Rect view = MainCamera().WorldView();
    return {view.Width(), view.max.y - GetBannerPositionY()};
}

void TindleBannerAnchor::SetBottomPosition(Node& bottom) {
    // Has to come first, as it fills totalpoint, which is read below.
    const float viewBottom = GetBannerPositionY();
    const float bannerHeight = TWTool::ConvertPixelToWorldLength(&MainCamera(), BannerPixels());
    // With the standard height of 20, a view at least that tall puts the node at -10; a shorter
    // one uses its own lower edge.
    const bool holdsStandard = (totalpoint.y - standardScreenY) / 2 > bannerHeight || totalpoint.y >= 20;
    bottom.SetLocalY(holdsStandard ? -standardScreenY / 2 : viewBottom);
}

void TindleBannerAnchor::SetTopPosition(Node& top) {
    top.SetLocalY(-(MainCamera().Extents().Height() - standardScreenY) / 2);
}

float TindleBannerAnchor::GetWidgetInterval(const Node& topMask, const Node& bottomMask, float originalwidgetInterval) {
    constexpr float kTopMargin = 2;
    const float band = std::abs(topMask.LocalPosition().y - kTopMargin) + std::abs(bottomMask.LocalPosition().y);
    // A band of 10 with a step of 3 gives 10 / 4 = 2.5. An exact fit is divided once more too: 9
    // gives 2.25.
    return band / (std::trunc(band / originalwidgetInterval) + 1);
}
