/*
 * Counts a day's reward videos in the settings store and passes requests to show one to the ad
 * manager. The store holds a counting day and a count: SetRewardDate starts a new day at 0,
 * IsAvailableReward compares the count with the daily limit, and SetRewardCount adds one.
 * ShowVideo does not touch the count, so whoever shows a video has to call SetRewardCount for it
 * to be counted.
 */
#include "services/ads/RewardVideoAd.h"

#include "core/platform/Platform.h"
#include "device/Device.h"
#include "services/ads/AdManager.h"

using Tarnwell::Context;

namespace {

constexpr const char* rewardDateKey = "REWARD_DATE";
constexpr const char* rewardCountKey = "REWARD_COUNT";
constexpr const char* kNoticeShownKey = "REWARD_VIDEOAD_POPUP";
constexpr const char* kNoDate = "NONE";

// Nothing while no day, or no readable one, is stored.
std::optional<int> DaysSinceCountingDay() {
    const std::optional<DateTime> day = DateTime::Parse(Settings().GetString(rewardDateKey, kNoDate));
    if (!day) return std::nullopt;
    return (Clock::Today() - *day).Days();
}

}  // namespace

void RewardVideoAd::Init() {
    isPossibleToCoinRoulette = false;
    SetRewardDate();
}

bool RewardVideoAd::IsPossibleToShowVideo() {
    return device::Device::Get().config.online && Context::AdManager->IsPossibleToShowVideo();
}

void RewardVideoAd::ShowVideo(std::function<void(bool)> callback) {
    const auto onClose = [callback = std::move(callback)](bool isRewarded) {
        Tarnwell::Platform::SafeCallback(callback, isRewarded);
        Context::AdManager->BannerReload();
    };
    Context::AdManager->ShowVideo("rvzone", onClose, 0);
}

void RewardVideoAd::SetRewardDate() {
    // A stored day that is today keeps its count, and so does one that lies ahead because the
    // clock was set back. A missing or unreadable day starts a new one.
    if (const std::optional<int> days = DaysSinceCountingDay(); days && *days <= 0) return;
    Settings().SetInt(rewardCountKey, 0);
    Settings().SetString(rewardDateKey, Clock::Today().Format("yyyy/MM/dd 00:00:00"));
    Settings().Save();
}

bool RewardVideoAd::IsAvailableReward() {
    const std::optional<int> days = DaysSinceCountingDay();
    if (!days) return true;
    // With DAY at 1 this is the same day: a count of 4 still allows a video, a count of 5 does
    // not. From the next day on, the count restarts below.
    if (*days < DAY) return Settings().GetInt(rewardCountKey) < DAILY_REWARD_COUNT;
    SetRewardDate();
    return true;
}

void RewardVideoAd::SetRewardCount() {
    Settings().SetInt(rewardCountKey, Settings().GetInt(rewardCountKey) + 1);
    Settings().Save();
}

bool RewardVideoAd::IsShowRewardAdAlaertPopup() {
    return Settings().GetInt(kNoticeShownKey) == 0;
}

void RewardVideoAd::SetShowRewardAdAlertPopup() {
    Settings().SetInt(kNoticeShownKey, 1);
    Settings().Save();
}
