/*
 * Loads, shows and replaces the banner, interstitial and rewarded video, with the fallback service
 * behind the last two. OnStart picks the settings, local or remote, and Initialize then sets up
 * the network and starts the first loads. From there the ads' events drive everything: they count
 * clicks towards the daily caps, release the pending callback and ask for the next ad. The click
 * counts and the choice to remove ads live in the settings store, so they outlast the session,
 * while the flags for ads that are up live in the manager.
 */
#include "services/ads/AdsManager.h"

#include "data/json/JsonReader.h"
#include "device/Device.h"
#include "services/ClaimSingleton.h"
#include "services/promotion/MyAPIExtention.h"
#include "services/store/Coffrel.h"

namespace Quentara {
namespace {

using device::Device;
using device::FallbackAds;

constexpr const char* kBannerClicksKey = "APIcountClickBanner";
constexpr const char* kInterstitialClicksKey = "APIcountClickInterstitial";
constexpr const char* kVideoClicksKey = "APIcountClickVideo";
constexpr const char* kClickDayKey = "ResetClickAds";
constexpr const char* kRemoveAdsKey = "RemoveAds";

void CountClick(const char* key) {
    Settings().SetInt(key, Settings().GetInt(key) + 1);
}

// Called from Initialize, before the first requests, which depend on the counts. Any other date
// than the stored one clears them, also an earlier one. The default matches no date, so a first
// run clears them too and stores the day.
void ResetClicksOnNewDay() {
    const std::string today = Clock::Now().Format("M/d/yyyy");
    if (Settings().GetString(kClickDayKey, "aaa") == today) return;
    for (const char* key : {kBannerClicksKey, kInterstitialClicksKey, kVideoClicksKey}) Settings().SetInt(key, 0);
    Settings().SetString(kClickDayKey, today);
}

device::BannerSize SizeOf(BannerType type) {
    switch (type) {
        case BannerType::SmartBanner: return device::BannerSize::Smart;
        case BannerType::Adaptive: return device::BannerSize::Adaptive;
        default: return device::BannerSize::Standard;
    }
}

bool IsLoaded(const std::unique_ptr<device::Ad>& ad) {
    return ad && ad->IsLoaded();
}

// Callback and results are taken by value because the routine outlives the call that starts it.
// Waiting a frame lets the ad's own event handler return first, so the callback may ask for
// another ad.
template <class... Result>
Routine CoCallNextFrame(std::function<void(Result...)> callback, Result... result) {
    co_await NextFrame();
    if (callback) callback(result...);
}

}  // namespace

void AdsManager::Describe(ClassTable& table) const {
    table.Method("ShowBanner", &AdsManager::ShowBanner)
        .Method("HideBanner", &AdsManager::HideBanner)
        .Method("RemoveAds", &AdsManager::RemoveAds)
        .Method("RateApp", &AdsManager::RateApp)
        .Method("MoreGame", &AdsManager::MoreGame)
        .Method("SendMail", &AdsManager::SendMail)
        .Method("ShareApp", &AdsManager::ShareApp)
        .Method("OpenTestAds", &AdsManager::OpenTestAds)
        .Method("OnRemoteSettingsCompleted", &AdsManager::OnRemoteSettingsCompleted);
}

void AdsManager::OnWake() {
    ClaimSingleton(Ins, *this);
    Log::SetEnabled(enableLog);
}

void AdsManager::OnStart() {
    // The engine's remote settings win when both flags are set. With neither flag, the local
    // settings apply and Initialize runs at once.
    if (isUsingEngineRemoteConfig) {
        // The device's remote settings are at hand, so they complete with the next frame.
        CallAfter(0, [this] { OnRemoteSettingsCompleted(); });
    } else if (!isUsingFirebaseRemoteConfig) {
        apiInfoCurrent = adsSetting.apiAndroidInfo;
        Initialize();
    }
}

void AdsManager::OnRemoteSettingsCompleted() {
    const std::string json = Device::Get().config.RemoteSetting(adsSetting.KeyAndroid);
    Log::Error("data=" + json);
    if (!json.empty()) {
        try {
            apiInfoCurrent = JsonReader::Deserialize<APIInfo>(json);
            Log::Info("apiInfoCurrent1=" + apiInfoCurrent->ID_FULL);
        } catch (const JsonDeserializationException& error) {
            Log::Warning(std::string("The remote ad settings cannot be read: ") + error.what());
        }
    }
    // Still unset when the remote text was empty or unreadable, so the local settings stand in.
    // Values read by an earlier call are kept.
    if (!apiInfoCurrent) {
        apiInfoCurrent = adsSetting.apiAndroidInfo;
        Log::Info("apiInfoCurrent=" + apiInfoCurrent->ID_FULL);
    }
    Initialize();
}

void AdsManager::Initialize() {
    Device& device = Device::Get();
    ResetClicksOnNewDay();
    // Backdated by one interval so that the first interstitial need not wait. With 20 seconds and
    // a start at 5, this gives -15, and CanShowFull finds 5 - (-15) = 20, which is enough.
    lastTimeShowInterstitial = Time::Now() - Info().timeInterstitial;
    if (!Info().ID_APP.empty()) device.adNetwork->Initialize(MyAPIExtention::CheckCorrect(Info().ID_APP));
    // One rewarded ad object serves for the whole session and is loaded again after each video,
    // whereas every interstitial request creates a new object.
    if (!rewardBasedVideo) rewardBasedVideo = device.adNetwork->CreateRewardedVideo(VideoEvents());
    RequestRewardBasedVideo();
    if (isStartBanner) ShowBanner();
    if (isAutoLoadInterstitial) RequestInterstitial();
    if (device.fallbackAds->IsSupported()) device.fallbackAds->Initialize(adsSetting.ID_ENGINE_ADS);
}

bool AdsManager::CanShowAds() const {
    return Settings().GetInt(kRemoveAdsKey) == 0;
}

void AdsManager::RemoveAds() {
    Settings().SetInt(kRemoveAdsKey, 1);
    // The setting only stops later requests; a banner that is already up has to be taken down
    // here.
    HideBanner();
}

void AdsManager::LogEvent(const std::string& name) const {
    Log::Info("Analytics event: " + name);
}

bool AdsManager::CanRequestBanner() const {
    // With a cap of 3, counts 0 to 2 pass and the third click ends requests for the day. A cap of
    // 0 allows none.
    return Settings().GetInt(kBannerClicksKey) < Info().maxClickBanner;
}

void AdsManager::RequestBanner() {
    if (!CanRequestBanner() || Tarnwell::Store::Coffrel::IsRich()) return;
    // The new view counts as not loaded until its own event says so; until then HideBanner
    // discards it instead of hiding it.
    bannerLoaded = false;
    bannerView = Device::Get().adNetwork->CreateBanner(SizeOf(Info().bannerType), BannerEvents());
    bannerView->Load(MyAPIExtention::CheckCorrect(Info().ID_BANNER));
}

void AdsManager::ShowBanner() {
    if (!CanShowAds() || !CanRequestBanner() || Tarnwell::Store::Coffrel::IsRich()) return;
    if (!bannerView) return RequestBanner();
    bannerView->Show();
    bannerLoaded = true;
}

void AdsManager::HideBanner() {
    if (bannerView && bannerLoaded) {
        // A loaded view is kept, so that the next ShowBanner can bring it back without a new
        // request.
        bannerView->Hide();
    } else {
        bannerView.reset();
    }
}

device::AdEvents AdsManager::BannerEvents() {
    device::AdEvents events;
    events.loaded = [this] { bannerLoaded = true; };
    events.failedToLoad = [this] { bannerLoaded = false; };
    events.opening = [this] {
        isOpeningBanner = true;
        LogEvent("banner_open");
    };
    events.leavingApplication = [this] {
        // Leaving the game is a click only while the banner is open; switching away at another
        // time must not use up the cap.
        if (!isOpeningBanner) return;
        LogEvent("banner_click");
        CountClick(kBannerClicksKey);
        // The click just counted may be the last one allowed: with a cap of 3, the count goes from
        // 2 to 3 and the banner goes away at once.
        if (!CanRequestBanner()) HideBanner();
    };
    events.closed = [this] { isOpeningBanner = false; };
    return events;
}

bool AdsManager::IsInterstitialAvailable() const {
    return IsLoaded(interstitial) || Device::Get().fallbackAds->IsReady(FallbackAds::kInterstitialPlacement);
}

bool AdsManager::CanShowFull() const {
    return Time::Now() - lastTimeShowInterstitial >= Info().timeInterstitial;
}

bool AdsManager::CanRequestInterstitial() const {
    return Settings().GetInt(kInterstitialClicksKey) < Info().maxClickFull;
}

void AdsManager::RequestInterstitial() {
    if (!CanRequestInterstitial()) return;
    Log::Error("show full1 =" + text::FromBool(IsLoaded(interstitial)));
    // Replacing an ad that is up would lose the news of its closing.
    if (IsLoaded(interstitial) || isInterstitialUp) return;
    const std::string unitId = MyAPIExtention::CheckCorrect(Info().ID_FULL);
    interstitial = Device::Get().adNetwork->CreateInterstitial(InterstitialEvents());
    Log::Info("request full=" + unitId);
    interstitial->Load(unitId);
}

void AdsManager::ShowInterstitial(std::function<void()> callback) {
    // A refusal still runs the callback, in the next frame, and the caller cannot tell it from an
    // ad that was shown and closed.
    if (isInterstitialUp || !CanShowAds() || !IsInterstitialAvailable() || !CanShowFull()) {
        Start(CoCallNextFrame(std::move(callback)));
        return;
    }
    isInterstitialUp = true;
    OnInterstitialClosed = std::move(callback);
    // The interval runs from the moment an ad is shown, not from its closing, so the time spent in
    // the ad counts towards it.
    lastTimeShowInterstitial = Time::Now();
    if (IsLoaded(interstitial)) return interstitial->Show();
    // The fallback belongs to the device and may answer after this manager is gone, so the handler
    // holds a Ref and checks it.
    Device::Get().fallbackAds->Show(FallbackAds::kInterstitialPlacement, [self = Ref<AdsManager>(this)](auto result) {
        if (self) self->OnFallbackInterstitial(result);
    });
}

device::AdEvents AdsManager::InterstitialEvents() {
    device::AdEvents events;
    events.loaded = [] { Log::Info("interstitial loaded"); };
    events.failedToLoad = [] { Log::Info("interstitial fail"); };
    events.opening = [this] {
        isAdFullOpening = true;
        LogEvent("full_open");
    };
    events.leavingApplication = [this] {
        if (!isAdFullOpening) return;
        CountClick(kInterstitialClicksKey);
        LogEvent("full_click");
    };
    events.closed = [this] {
        isAdFullOpening = false;
        // Must come before the request: it clears isInterstitialUp, and RequestInterstitial does
        // nothing while that is set.
        CompleteInterstitial();
        if (isAutoLoadInterstitial) RequestInterstitial();
    };
    return events;
}

void AdsManager::OnFallbackInterstitial(FallbackAds::Result result) {
    CompleteInterstitial();
    // Asks for the network's next ad even when isAutoLoadInterstitial is off, but not after a
    // failure.
    if (result != FallbackAds::Result::Failed) RequestInterstitial();
}

void AdsManager::CompleteInterstitial() {
    isInterstitialUp = false;
    // The stored callback is emptied as it is handed over, so it cannot run twice, and a request
    // made from within it can store its own.
    Start(CoCallNextFrame(std::exchange(OnInterstitialClosed, {})));
}

bool AdsManager::IsRewardVideoAdmobAvailable() const {
    return IsLoaded(rewardBasedVideo);
}

bool AdsManager::IsRewardVideoAvailable() const {
    return IsRewardVideoAdmobAvailable() || Device::Get().fallbackAds->IsReady(FallbackAds::kRewardedPlacement);
}

bool AdsManager::CanRequestVideo() const {
    return Settings().GetInt(kVideoClicksKey) < Info().maxClickVideo;
}

void AdsManager::RequestRewardBasedVideo() {
    if (!CanRequestVideo()) return;
    if (!rewardBasedVideo || rewardBasedVideo->IsLoaded()) return Log::Info("video has loaded");
    rewardBasedVideo->Load(MyAPIExtention::CheckCorrect(Info().ID_REWARD));
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> callback) {
    // A second request while one is pending answers false and leaves the first one's callback
    // untouched.
    if (triggerCompleteMethod) {
        Start(CoCallNextFrame(std::move(callback), false));
        return;
    }
    triggerCompleteMethod = true;
    OnCompleteMethod = std::move(callback);
    // The network's video goes first. Otherwise the fallback is asked without a check that it is
    // ready, and the completion rests on its answer.
    if (IsRewardVideoAdmobAvailable()) return rewardBasedVideo->Show();
    Device::Get().fallbackAds->Show(FallbackAds::kRewardedPlacement, [self = Ref<AdsManager>(this)](auto result) {
        if (self) self->OnFallbackVideo(result);
    });
}

device::AdEvents AdsManager::VideoEvents() {
    // Shared by reward and close. A rewarded video completes with true and the close after it
    // changes nothing; a close alone completes with false.
    const auto onEnd = [this](bool isRewarded) {
        isOpeningVideo = false;
        RequestRewardBasedVideo();
        CompleteVideo(isRewarded);
    };
    device::AdEvents events;
    events.loaded = [this] {
        currentRetryRewardedVideo = 0;
        Log::Info("video_loaded");
    };
    events.failedToLoad = [this] {
        // With one retry, the first failure raises the count from 0 to 1 and loads again, and the
        // second stops. Only a successful load sets the count back, so until then further requests
        // get no retry.
        if (currentRetryRewardedVideo >= maxRetryCount) return;
        ++currentRetryRewardedVideo;
        RequestRewardBasedVideo();
    };
    events.opening = [this] {
        isOpeningVideo = true;
        LogEvent("video_open");
    };
    events.leavingApplication = [this] {
        if (!isOpeningVideo) return;
        CountClick(kVideoClicksKey);
        LogEvent("video_click");
    };
    events.rewarded = [onEnd] { onEnd(true); };
    events.closed = [onEnd] { onEnd(false); };
    return events;
}

void AdsManager::OnFallbackVideo(FallbackAds::Result result) {
    if (result != FallbackAds::Result::Failed) RequestRewardBasedVideo();
    // Only a finished video earns the reward; any other result answers false, though all but a
    // failure also request the next video.
    CompleteVideo(result == FallbackAds::Result::Finished);
}

void AdsManager::CompleteVideo(bool isRewarded) {
    // The close that follows a reward finds nothing left to complete.
    if (!std::exchange(triggerCompleteMethod, false)) return;
    Start(CoCallNextFrame(std::exchange(OnCompleteMethod, {}), isRewarded));
}

}  // namespace Quentara
