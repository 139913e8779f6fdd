// Drives the ad network and its fallback: keeps the interval between interstitials and the daily click caps, and loads
// the next ad after each one. Every request completes exactly once, in a later frame. It also holds the links to the
// game's store page and support address.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "device/AdNetwork.h"
#include "device/FallbackAds.h"
#include "engine/Vocabulary.h"
#include "services/ads/AdsSetting.h"

namespace Quentara {

class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Ins;
    // Called by the full-screen promotion when it closes.
    static inline std::function<void()> OnShowMoregamelosed;

    AdsSetting adsSetting;
    bool isStartBanner = false;
    bool isAutoLoadInterstitial = true;
    bool isUsingEngineRemoteConfig = false;
    // On its own, keeps the manager from ever initialising.
    bool isUsingFirebaseRemoteConfig = false;
    // The log output of the whole game.
    bool enableLog = true;
    std::string mailSupport;

    bool IsInterstitialAvailable() const;
    bool IsRewardVideoAvailable() const;
    bool IsRewardVideoAdmobAvailable() const;

    // Also completes when no ad may be shown. A request made while an ad of its kind is up completes without one.
    void ShowInterstitial(std::function<void()> callback);
    // Answers whether the reward was earned.
    void ShowRewardedVideo(std::function<void(bool)> callback);
    void ShowBanner();
    void HideBanner();

    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void RequestBanner();

    bool CanShowAds() const;
    bool CanShowFull() const;
    bool CanRequestBanner() const;
    bool CanRequestInterstitial() const;
    bool CanRequestVideo() const;
    // Ends banners and interstitials for good.
    void RemoveAds();

    void LogEvent(const std::string& name) const;

    void RateApp() const;
    void MoreGame() const;
    void SendMail() const;
    void ShareApp() const;
    static std::string MyEscapeURL(const std::string& text);
    // Calls back only when the store page names another major or minor version.
    void CheckVesion(std::function<void()> callback);
    void ShowMoregame() const {}

    bool IsPortrail() const { return Screen::Width() < Screen::Height(); }
    bool IsAndroid() const { return true; }
    bool IsIOS() const { return false; }

    // The fields that Settings/AdsSetting.json holds.
    static auto JsonFields() {
        return std::tuple{JsonField("adsSetting", &AdsManager::adsSetting),
                          JsonField("isStartBanner", &AdsManager::isStartBanner),
                          JsonField("isAutoLoadInterstitial", &AdsManager::isAutoLoadInterstitial),
                          JsonField("isUsingEngineRemoteConfig", &AdsManager::isUsingEngineRemoteConfig),
                          JsonField("isUsingFirebaseRemoteConfig", &AdsManager::isUsingFirebaseRemoteConfig),
                          JsonField("enableLog", &AdsManager::enableLog)};
    }

protected:
    void Describe(ClassTable& table) const override;
    void OnWake() override;
    void OnStart() override;

private:
    static constexpr int maxRetryCount = 1;

    // For the test agent: no menu leads to this screen.
    void OpenTestAds() const { Templates::Make("TestAds"); }

    void OnRemoteSettingsCompleted();
    void Initialize();
    const APIInfo& Info() const { return apiInfoCurrent ? *apiInfoCurrent : adsSetting.apiAndroidInfo; }

    device::AdEvents BannerEvents();
    device::AdEvents InterstitialEvents();
    device::AdEvents VideoEvents();
    void OnFallbackInterstitial(device::FallbackAds::Result result);
    void OnFallbackVideo(device::FallbackAds::Result result);

    void CompleteInterstitial();
    void CompleteVideo(bool isRewarded);

    std::optional<APIInfo> apiInfoCurrent;
    std::unique_ptr<device::Ad> bannerView;
    std::unique_ptr<device::Ad> interstitial;
    std::unique_ptr<device::Ad> rewardBasedVideo;

    // The completions of the ads that are up.
    std::function<void()> OnInterstitialClosed;
    std::function<void(bool)> OnCompleteMethod;
    bool isInterstitialUp = false;
    // A video is up and has not yet reported a reward.
    bool triggerCompleteMethod = false;

    // In game time.
    double lastTimeShowInterstitial = 0;
    bool bannerLoaded = false;
    bool isOpeningBanner = false;
    bool isAdFullOpening = false;
    bool isOpeningVideo = false;
    int currentRetryRewardedVideo = 0;
};

}  // namespace Quentara
