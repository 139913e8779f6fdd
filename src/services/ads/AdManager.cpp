/*
 * Passes the game's ad requests on to AdsManager and puts events around the full-screen ones. A
 * request that goes ahead raises OnPrevShow, then runs the caller's callback when AdsManager
 * completes it, and last raises OnClosed. An interstitial that is not ready raises neither event
 * and answers false in the next frame. AdsManager::Ins is used unchecked, so that component must
 * have woken before an ad is requested here.
 */
#include "services/ads/AdManager.h"

#include "core/platform/Platform.h"
#include "core/toolkit/TaskManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/Configuration.h"
#include "ui/scene/Scene.h"

using Quentara::AdsManager;

void AdManager::Describe(ClassTable& table) const {
    table.Method("Stop", &AdManager::HideBanner)
        .Method("RunBannerAds", &AdManager::RunBannerAds)
        .Method("ShowBanner", &AdManager::ShowBanner)
        .Method("HideBanner", &AdManager::HideBanner)
        .Method("BannerReload", &AdManager::BannerReload);
}

void AdManager::OnWake() {
    Tarnwell::Context::AdManager = this;
    SetConfig(Tarnwell::Promotion::Configuration::GetConfig());
}

bool AdManager::IsPossibleToShowInterstitial(const std::string& /*zone*/, bool /*isEnter*/) const {
    return AdsManager::Ins->IsInterstitialAvailable();
}

void AdManager::ShowInterstitial(const std::string& zone, bool isEnter, Callback onClose) {
    Scene::Unlock();
    // Ready does not mean shown: AdsManager may still decline, for instance within the interval
    // between interstitials, and the callback then gets true all the same.
    if (!IsPossibleToShowInterstitial(zone, isEnter)) return CallbackNextFrame(std::move(onClose), false);
    OnPrevShow(AdType::INTERSTITIAL);
    AdsManager::Ins->ShowInterstitial(
        [done = ThenRaiseClosed(std::move(onClose), AdType::INTERSTITIAL)] { done(true); });
}

void AdManager::ShowVideo(const std::string& /*zone*/, Callback onClose, int /*level*/) {
    Scene::Unlock();
    OnPrevShow(AdType::VIDEO);
    AdsManager::Ins->ShowRewardedVideo(ThenRaiseClosed(std::move(onClose), AdType::VIDEO));
}

AdManager::Callback AdManager::ThenRaiseClosed(Callback onClose, AdType type) {
    // The callback runs first and does not depend on this component; only the event does, hence
    // the check of the reference.
    return [self = Ref<AdManager>(this), onClose = std::move(onClose), type](bool result) {
        Tarnwell::Platform::SafeCallback(onClose, result);
        if (self) self->OnClosed(type);
    };
}

void AdManager::ShowBanner() {
    AdsManager::Ins->ShowBanner();
}

void AdManager::HideBanner() {
    AdsManager::Ins->HideBanner();
}

void AdManager::BannerReload() {
    // A loaded banner is hidden and shown again as it is. One that has not loaded is dropped here,
    // so ShowBanner requests a new one.
    HideBanner();
    ShowBanner();
}

void AdManager::CallbackNextFrame(Callback callback, bool param) {
    if (callback) TaskManager::DoNextFrame([callback = std::move(callback), param] { callback(param); });
}
