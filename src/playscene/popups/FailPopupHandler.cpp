/*
 * Fills the lost-level popup and turns its buttons into an answer. Entering shows the title and
 * goal, then exactly one of two retry buttons: the plain one, or the one that plays a video first.
 * Both clicks end in Answer, and closing the popup declines with STOP.
 */
#include "playscene/popups/FailPopupHandler.h"

#include "core/Common.h"
#include "core/director/Director.h"
#include "data/DataContainer.h"
#include "playscene/rules/LevelGoal.h"
#include "services/ads/RewardVideoAd.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/VideoOffer.h"

namespace {

constexpr const char* kVideoPlace = "FailPopup";
// By LevelGoal::Kind.
constexpr std::array kGoalFontSize{7.4f, 6.8f, 8.0f};

}  // namespace

void FailPopupHandler::Describe(ClassTable& table) const {
    LevelPopup::Describe(table);
    table.Method("OnClickRetry", &FailPopupHandler::OnClickRetry)
        .Method("OnClickRetry2", &FailPopupHandler::OnClickRetry2);
}

void FailPopupHandler::OnEnterPopup(const Value& param) {
    LevelPopup::OnEnterPopup(param);
    const Data::LevelPtr level = LevelParam(param);
    // LevelParam has already withdrawn the popup here.
    if (!level) return;
    const LevelGoal goal = LevelGoal::Of(*level);
    title->SetText(LevelTitle(*level));
    mission->SetText(goal.text);
    mission->SetFontSize(kGoalFontSize[static_cast<int>(goal.kind)]);

    // levelNumber is 0-based: with an unlock level of 9, say, the offer starts at levelNumber 8.
    // Decide is called only once the level and coin tests have passed.
    const bool offersRocket = level->levelNumber + 1 >= Director::unlockRocketItem &&
                              CoinCounter::Coins() < Common::REWARD_STARTPOINT_COIN &&
                              VideoOffer::Decide(kVideoPlace, RewardVideoAd::IsPossibleToShowVideo());
    btnRetry->SetActive(!offersRocket);
    btnRetry2->SetActive(offersRocket);
}

void FailPopupHandler::OnClickRetry2() {
    if (!CanAnswer()) return;
    PlayButtonSound();
    const auto retry = [this](bool isRewarded) {
        Answer(isRewarded ? FAILPOPUP_RESULT::ADDROCKET : FAILPOPUP_RESULT::RETRY);
    };
    // When Play returns false, the callback runs here as unrewarded, so the tap still ends in a
    // plain RETRY.
    if (!VideoOffer::Play(kVideoPlace, *this, retry, VideoOffer::Offline::LogOnly)) retry(false);
}
