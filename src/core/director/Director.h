#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/toolkit/SingletonComponent.h"

class TextMeshEx;
namespace Data {
struct Level;
struct Root;
}  // namespace Data
namespace Tarnwell {
struct InventoryItem;
}

// Starts the game: loads the levels and sets up the platform when it wakes, then refills the daily counters and opens
// the first screen. It also holds the rules that several screens share: level numbers, item unlocks, the daily
// challenge.
class Director : public SingletonComponent<Director> {
public:
    // Settings keys. Days are local dates in kDayFormat.
    static constexpr const char* kDayFormat = "yyyy/MM/dd";
    static constexpr const char* kFreeCoinCountKey = "FREE_COIN_COUNT";
    static constexpr const char* kMoreBubbleCountKey = "REWARD_MORE_BUBBLE_COUNT";
    static constexpr const char* kChallengeDayKey = "CHALLENGE_DAY";
    static constexpr const char* kChallengeReachCountKey = "CHALLENGE_REACH_COUNT";
    static constexpr const char* kChallengeGetRewardKey = "CHALLENGE_GET_REWARD";
    static constexpr const char* kChallengeShowTodayKey = "CHALLENGE_SHOW_TODAY";

    // The count-up that the screens' coin counters animate through.
    static inline Ref<TextMeshEx> textMeshEx;
    // The backgrounds; a level has entry (levelNumber + 10) / 40, wrapping round.
    static constexpr std::array spriteNames{"bg_play_1", "bg_play_2"};

    // The 1-based level numbers from which the items are offered.
    static inline int unlockBombItem = 0;
    static inline int unlockRocketItem = 0;
    static inline int unlockRainbowItem = 0;
    static inline int unlockLightningItem = 0;

    // Interstitials closed in this run.
    static inline int interstitialCount = 0;
    // The lucky spin has been opened from the settings overlay.
    static inline bool isOpenSpin = false;

    // Daily challenge progress of the current level and of the current shot, and the levels played for it in this run.
    static inline int totalChallengeCount = 0;
    static inline int challengeCount = 0;
    static inline int challengeTryLevel = 0;

    std::string bgmName = "bg_maintheme";
    std::string supportAddress;
    std::string privacyPolicyURL;

    // Starts or stops the music, as the player's music switch says.
    static void BGMSetting();
    static void BannerDestroy();
    // Puts each level of the chosen data set in the place of the master's level at the same position.
    static void OnMergeLevels(const Data::Root& chosen, Data::Root& master);

    // Gives each package its position and each level its 0-based number across all packages.
    static void InitLevelNumber();
    static void SetUnlockItem();
    // The last unlocked level of the last unlocked package; a new empty level when there is none.
    static std::shared_ptr<Data::Level> GetLastLevel();
    // Its 1-based number; 0 when there is none.
    static int GetLastLevelNumber();
    // Whether the game's very last level is cleared.
    static bool ClearLastLevel();
    static int GetPackNumber(int levelCount);

    // Starts today's challenge afresh.
    static void SetDailyChallenge();
    // The challenge is open to the player, it is today's, and the day is past its first hour.
    static bool IsDailyChallengeTime();
    // Also true before any challenge has been started.
    static bool IsChallengeToday();
    // Today's challenge has been announced, so progress counts.
    static bool IsCountingDailyChallenge();
    // Today's reward has been collected.
    static bool GetDailyChallengeReward();
    // Today's challenge is to pop bubbles of one colour.
    static bool IsBubbleMission();
    static bool CompleteToDayChallenge();
    // At midnight; today on a Saturday.
    static DateTime GetNextSaturday();

    // "1.2.3" is 10203; -1 without three leading numbers.
    static int GetVersionScore(const std::string& version);
    // The publisher's part of a bundle id, by default the game's own; empty when it has none.
    static std::string GetPubId();
    static std::string GetPubId(const std::string& bundleId);
    // For mail links, in which a blank must be "%20".
    static std::string EscapeURL(const std::string& url);
    static void SendFeedback();
    static void ShowPrivacyPolicyNotice();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

private:
    static void SetMaxChannelForClip();
    static void RefillDailyCounters();
    static Routine CoWarmUpLevel();
    static void OnChangedItem(const Tarnwell::InventoryItem& item, int change);
    static void OnCloseInterstitial(bool isInterstitial);
};
