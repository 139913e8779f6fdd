/*
 * Shows in words and icons what giving up would lose. ShowStakes picks the message from the two
 * flags, shows an icon for each flag that is set and fills only those. A lone icon takes the
 * centre; two are moved apart.
 */
#include "playscene/popups/StakesWarning.h"

#include "meta/rush/VivraRush.h"
#include "playscene/rules/Today.h"

namespace {

constexpr const char* kLoseBoth = "If you give up,\nyou will lose your\nMedal and\nAchivements!";
constexpr const char* kLoseChallenge = "If you give up,\nyou will lose your\nAchivements!";
constexpr const char* kLoseMedal = "If you give up,\nyou will lose your\nMedal!";
constexpr std::array kMedalPictures{"medal_bronze_", "medal_silver", "medal_gold"};

}  // namespace

void StakesWarning::ShowStakes(Stakes stakes) const {
    const bool isBoth = stakes.daily && stakes.vivra;
    msg->SetText(isBoth ? kLoseBoth : stakes.daily ? kLoseChallenge : kLoseMedal);
    challengeIcon->Owner().SetActive(stakes.daily);
    medalIcon->Owner().SetActive(stakes.vivra);

    if (stakes.daily) {
        using enum Common::CHALLENGE_NAME;
        // These two challenges show "+1" for the level; the others show the total in
        // Director::totalChallengeCount.
        const bool countsLevels = Today::Challenge() == Star3 || Today::Challenge() == FirstClear;
        challengeIcon->SetPicture(Common::CHALLENGE_ICON_SPRITE[Today::Day()]);
        challengeIcon->Owner().SetLocalPosition(isBoth ? right : center);
        challengeCount->SetText("+" + std::to_string(countsLevels ? 1 : Director::totalChallengeCount));
    }
    if (stakes.vivra) {
        // The clamp keeps the index inside the table: a count of 0 still gives bronze at index 0,
        // and a count above kMedals gives the last medal.
        medalIcon->SetPicture(kMedalPictures[std::clamp(VivraRush::Instance().medalCount, 1, VivraRush::kMedals) - 1]);
        medalIcon->Owner().SetLocalPosition(isBoth ? left : center);
    }
}
