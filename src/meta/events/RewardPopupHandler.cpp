/*
 * Opens a box of coins, pays them on a claim, and may then offer a second opening for a video.
 * Entering sets the reward and plays the box. The claim's routine pays, then either closes or puts
 * Open in Claim's place, and a watched video plays the box again with the same reward. `isClaim`
 * bars dismissal and further claims during a payout, and `isFirst` keeps the second round from
 * counting as another box.
 */
#include "meta/events/RewardPopupHandler.h"

#include "core/Common.h"
#include "data/wallet/Wallet.h"
#include "meta/WeightedPick.h"
#include "playscene/rules/LevelClearBoxes.h"
#include "services/ads/RewardVideoAd.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/CoinFlight.h"
#include "ui/kit/VideoOffer.h"

namespace {

constexpr const char* kPlacement = "VivraBox";
// Both delayed buttons use this one name, so a new delay replaces one that still waits. Otherwise
// a late quit button could appear over a box that is being reopened.
constexpr const char* kShowButton = "CoShowButton";

constexpr std::array levelClearBoxReward{10, 15, 20};
constexpr std::array levelClearBoxRandomRange{50, 30, 20};  // Percent.
constexpr std::array levelClearBoxRandomReward{10, 15, 20};

int BoxesOpened() {
    return Settings().GetInt(LevelClearBoxes::kOpenedKey);
}

Routine CoShowButton(Ref<Node> button) {
    co_await Seconds(1);
    button->SetActive(true);
}

}  // namespace

void RewardPopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("OnClickClaim", &RewardPopupHandler::OnClickClaim)
        .Method("OnClickOpen", &RewardPopupHandler::OnClickOpen)
        .Method("OnClickQuit", &RewardPopupHandler::OnClickQuit);
}

int RewardPopupHandler::DrawReward(int boxNumber) {
    const int levels = boxNumber * Common::REPEAT_REWARD_LEVEL;
    if (levels <= 20) return levelClearBoxReward[0];
    if (levels <= 40) return levelClearBoxReward[1];
    if (levels <= 50) return levelClearBoxReward[2];
    // The weights add up to 100, the bound of the draw. A draw of 60 passes the first weight with
    // 10 left, which the second weight of 30 exceeds, so the box holds 15 coins.
    return levelClearBoxRandomReward[WeightedPick(levelClearBoxRandomRange, Random::Range(0, 100))];
}

// The box has a sound of its own, so the usual one is left out.
void RewardPopupHandler::OnEnterPopup(const Value& /*param*/) {
    isClaim = false;
    isFirst = true;
    coins->Hide();
    SetText();
    // The stored count rises only with a claim, so a box that was left unclaimed comes up again
    // under the same number.
    rewardCoin = DrawReward(BoxesOpened() + 1);
    rewardCoinText->SetText(std::to_string(rewardCoin));
    OpenBox();
}

void RewardPopupHandler::SetText() {
    CoinCounter::Show(*coinText);
}

void RewardPopupHandler::OpenBox() {
    btnClaim->SetActive(false);
    btnOpen->SetActive(false);
    btnQiut->SetActive(false);
    levelClearBox->Play("play");
    TWSoundHelper::Play("clear_gift");
    Restart(kShowButton, CoShowButton(btnClaim));
}

void RewardPopupHandler::OnClickClaim() {
    if (isClaim || !btnClaim->IsActiveSelf()) return;
    PlayButtonSound();
    Start(CoPayout());
}

Routine RewardPopupHandler::CoPayout() {
    isClaim = true;
    // Counted first, so that the wallet's save writes both at once.
    if (isFirst) Settings().SetInt(LevelClearBoxes::kOpenedKey, BoxesOpened() + 1);
    Tarnwell::Wallet::Gain("coin", rewardCoin, "clear");
    Tarnwell::Wallet::Save();
    co_await Seconds(0.1f);

    Start(CoinCounter::CoCountUp(coinText));
    co_await coins->CoFly(topCoinIcon);
    co_await Seconds(0.6f);

    if (!VideoOffer::Decide(kPlacement, isFirst && RewardVideoAd::IsPossibleToShowVideo())) {
        Close();
        co_return;
    }
    btnClaim->SetActive(false);
    btnOpen->SetActive(true);
    // From here the popup may be left, as the first reward is already saved.
    isClaim = false;
    isFirst = false;
    Restart(kShowButton, CoShowButton(btnQiut));
}

void RewardPopupHandler::OnClickOpen() {
    VideoOffer::Play(kPlacement, *this, [this](bool isRewarded) {
        // Nothing is paid here: the reopened box needs another claim.
        if (isRewarded && Owner().IsActive()) OpenBox();
    });
}
