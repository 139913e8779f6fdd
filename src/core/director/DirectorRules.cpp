/*
 * Answers questions about level progress and the daily challenge from two stores: the loaded
 * packages, whose levels carry a saved record, and the settings, where days are kept as formatted
 * dates. Progress and dates are read afresh on each call, so an unlock or a change of day shows at
 * the next question. InitLevelNumber must run before GetLastLevelNumber, which reads the numbers
 * it writes into the shared level objects.
 */
#include <algorithm>

#include "core/Common.h"
#include "core/director/Director.h"
#include "data/DataContainer.h"

namespace {

constexpr int kFirstPackageLevels = 10;
constexpr int kPackageLevels = 20;

// Clearing this level, the 30th, opens the daily challenge.
constexpr std::size_t kChallengeGatePackage = 1;
constexpr std::size_t kChallengeGateLevel = 19;

// Free-coin videos, and extra-bubble videos, in a day.
constexpr int kDailyVideos = 3;

// Empty when the level file could not be read.
std::vector<Data::PackagePtr> Packages() {
    const auto root = Root::Data();
    return root ? root->packages : std::vector<Data::PackagePtr>();
}

// Searches from the back, so locked holders between open ones do not matter. An empty list, or one
// with everything locked, gives null.
template <class Holder>
std::shared_ptr<Holder> LastUnlocked(const std::vector<std::shared_ptr<Holder>>& holders) {
    const auto found =
        std::find_if(holders.rbegin(), holders.rend(), [](const auto& each) { return !each->record().locked; });
    return found != holders.rend() ? *found : nullptr;
}

// Looks only into the last unlocked package. If nothing in it is unlocked the result is null;
// earlier packages are not tried.
Data::LevelPtr LastUnlockedLevel() {
    const Data::PackagePtr package = LastUnlocked(Packages());
    return package ? LastUnlocked(package->levels) : nullptr;
}

std::string Today() {
    return Clock::Now().Format(Director::kDayFormat);
}

// Serves both as a CHALLENGE_NAME value and as an index into CHALLENGE_TARGET, so those two must
// keep the order of the weekdays.
int DayNumber() {
    return static_cast<int>(Clock::Now().DayOfWeek());
}

// Any stored day other than today counts as a new one, even a later date. The count is
// overwritten, so unused videos do not carry over.
void RefillOnNewDay(const char* dayKey, const char* countKey) {
    if (Settings().GetString(dayKey) == Today()) return;
    Settings().SetString(dayKey, Today());
    Settings().SetInt(countKey, kDailyVideos);
    Settings().Save();
}

}  // namespace

void Director::InitLevelNumber() {
    int packageIndex = 0;
    // Runs on across packages: after a first package of 10 levels, the second starts at number 10.
    int levelNumber = 0;
    for (const Data::PackagePtr& package : Packages()) {
        package->index = packageIndex++;
        for (const Data::LevelPtr& level : package->levels) level->levelNumber = levelNumber++;
    }
}

void Director::SetUnlockItem() {
    unlockBombItem = 7;
    unlockRocketItem = 11;
    unlockRainbowItem = 14;
    unlockLightningItem = 19;
}

Data::LevelPtr Director::GetLastLevel() {
    const Data::LevelPtr level = LastUnlockedLevel();
    return level ? level : std::make_shared<Data::Level>();
}

int Director::GetLastLevelNumber() {
    const Data::LevelPtr level = LastUnlockedLevel();
    return level ? level->levelNumber + 1 : 0;
}

bool Director::ClearLastLevel() {
    const auto packages = Packages();
    return !packages.empty() && !packages.back()->levels.empty() && packages.back()->levels.back()->record().isClear;
}

// Takes a 0-based level number and gives a 1-based package: 9 gives 19 / 20 + 1 = 1, 10 gives 20 /
// 20 + 1 = 2, and 30 gives 40 / 20 + 1 = 3.
int Director::GetPackNumber(int levelCount) {
    return (levelCount + kPackageLevels - kFirstPackageLevels) / kPackageLevels + 1;
}

void Director::RefillDailyCounters() {
    RefillOnNewDay("FREE_COIN_DAY", kFreeCoinCountKey);
    RefillOnNewDay("REWARD_MORE_BUBBLE_DAY", kMoreBubbleCountKey);
}

void Director::SetDailyChallenge() {
    Settings().SetString(kChallengeDayKey, Today());
    // Clearing the announcement flag too stops progress from counting until the new challenge has
    // been shown.
    for (const char* key : {kChallengeReachCountKey, kChallengeGetRewardKey, kChallengeShowTodayKey})
        Settings().SetInt(key, 0);
    Settings().Save();
    totalChallengeCount = 0;
    challengeCount = 0;
}

bool Director::IsDailyChallengeTime() {
    const auto packages = Packages();
    if (packages.size() <= kChallengeGatePackage) return false;
    const std::vector<Data::LevelPtr>& levels = packages[kChallengeGatePackage]->levels;
    const bool isOpen = levels.size() > kChallengeGateLevel && levels[kChallengeGateLevel]->record().isClear;
    return isOpen && Clock::Now().Hour() != 0 && IsChallengeToday();
}

bool Director::IsChallengeToday() {
    // Today is also the fallback, so a missing key compares as equal.
    return Settings().GetString(kChallengeDayKey, Today()) == Today();
}

// The flag holds no date. It speaks for today only because SetDailyChallenge zeroes it for each
// new challenge.
bool Director::IsCountingDailyChallenge() {
    return Settings().GetInt(kChallengeShowTodayKey) == 1;
}

bool Director::GetDailyChallengeReward() {
    return Settings().GetInt(kChallengeGetRewardKey) == 1;
}

bool Director::IsBubbleMission() {
    using enum Common::CHALLENGE_NAME;
    const auto kind = static_cast<Common::CHALLENGE_NAME>(DayNumber());
    return kind == Green || kind == Red || kind == Blue || kind == Yellow;
}

bool Director::CompleteToDayChallenge() {
    return Settings().GetInt(kChallengeReachCountKey) >= Common::CHALLENGE_TARGET[DayNumber()];
}

DateTime Director::GetNextSaturday() {
    return Clock::Today().AddDays(static_cast<int>(Weekday::Saturday) - DayNumber());
}
