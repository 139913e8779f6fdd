/*
 * Places nodes above the bottom of their camera's view. All instances share one banner flag and
 * one list of the enabled anchors. Enabling a node or turning the screen places it a frame later,
 * while a change of the flag walks the list and places each anchor straight away.
 */
#include "ui/fit/BannerAnchor.h"

#include "core/toolkit/TWTool.h"
#include "services/diagnostics/Debugger.h"
#include "ui/fit/OrientationObserver.h"
#include "ui/scene/Scene.h"

void BannerAnchor::SetBannerActive(bool value) {
    // The exchange stores the new value and yields the old one, so setting the flag to what it
    // already is moves nothing.
    if (std::exchange(bannerActive, value) == value) return;
    for (const Ref<BannerAnchor>& anchor : bannerAnchors) anchor->Place();
}

void BannerAnchor::OnEnable() {
    OrientationObserver::onChange.Subscribe(*this, [this](ScreenOrientation) { UpdatePosition(); });
    UpdatePosition();
    bannerAnchors.emplace_back(this);
}

void BannerAnchor::OnDisable() {
    OrientationObserver::onChange.Unsubscribe(*this);
    std::erase_if(bannerAnchors, [this](const BannerAnchor* listed) { return listed == this; });
}

Routine BannerAnchor::CoUpdatePosition() {
    co_await NextFrame();
    Place();
}

void BannerAnchor::Place() {
    constexpr float kBandPixels = 200;
    const Camera* camera = Scene::FindCameraForObject(Owner());
    Debugger::Assert(camera != nullptr, "BannerAnchor.UpdatePosition() Camera is null : Go[" + Owner().Name() + "]");
    if (!camera) return;
    const float band = bannerActive ? TWTool::ConvertPixelToWorldLength(camera, kBandPixels) : 0;
    Vec3 position = Owner().Position();
    position.y = camera->WorldView().min.y + band + TWTool::ConvertMillimeterToWorldLength(camera, offsetMilli);
    Owner().SetPosition(position);
}
