// What the popups that offer a video use, and a count of the day's reward videos in the settings store.
#pragma once

#include <functional>

class RewardVideoAd {
public:
    static constexpr int DAILY_REWARD_COUNT = 5;
    // The length of the counting period.
    static constexpr int DAY = 1;

    static void Init();

    // Whenever the network is reachable.
    static bool IsPossibleToShowVideo();
    // Answers true when the reward was earned, then reloads the banner.
    static void ShowVideo(std::function<void(bool)> callback);

    // Starts a new counting day when one is due.
    static void SetRewardDate();
    static bool IsAvailableReward();
    static void SetRewardCount();

    static bool IsShowRewardAdAlaertPopup();
    static void SetShowRewardAdAlertPopup();

    static bool IsPossibleToCoinRoulette() { return isPossibleToCoinRoulette; }
    static void SetPossibleToCoinRoulette(bool value) { isPossibleToCoinRoulette = value; }

private:
    static inline bool isPossibleToCoinRoulette = false;
};
