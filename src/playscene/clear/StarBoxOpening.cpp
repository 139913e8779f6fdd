// A filled star box opens on the clear popup, and its coins fly to the counter.

#include "core/sound/TWSoundHelper.h"
#include "data/wallet/Wallet.h"
#include "meta/Progress.h"
#include "playscene/clear/ClearPopupHandler.h"
#include "services/ads/RewardVideoAd.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/CoinFlight.h"
#include "ui/kit/VideoOffer.h"

namespace {

constexpr const char* kVideoPlace = "StarBox";
constexpr int kFirstVideoLevel = 30;
constexpr int kVideoMultiple = 3;
constexpr int kMostStarsForReviewPrompt = 8;
constexpr Vec3 kCoinSource{0.03f, 6.13f, -4};

bool IsReviewPromptDue() {
    // The prompt is for a player with 1 to 8 counted stars who has not opened the review yet; at 0
    // or 9 it is not due.
    const Data::UserDataRecord& user = Progress::User();
    return user.useStarCount >= 1 && user.useStarCount <= kMostStarsForReviewPrompt && !user.isOpendReview;
}

}  // namespace

void ClearPopupHandler::HideOpenBox() {
    for (Node* node : {btnDoubleReward, btnClaim, btnClaim2, rewardBoxObj, bg, top}) node->SetActive(false);
}

Routine ClearPopupHandler::CoTresureAnimation() {
    rewardBoxObj->SetActive(true);
    bg->SetActive(true);
    smallStarBox->SetActive(false);
    rewardText->Owner().SetActive(true);
    rewardbox->Play("open");
    TWSoundHelper::Play("clear_gift");
    co_await Seconds(0.1f);
    rewardText->SetText(std::to_string(rewardCoin));
    co_await Seconds(1);

    // The level number is one less than the number compared, so levelNumber 29 is the first that
    // can get an offer. Below it Decide() is not asked at all.
    if (level->levelNumber + 1 >= kFirstVideoLevel &&
        VideoOffer::Decide(kVideoPlace, RewardVideoAd::IsPossibleToShowVideo())) {
        btnDoubleReward->SetActive(true);
        // The video button stands alone for a second before the plain claim appears under it.
        co_await Seconds(1);
        btnClaim->SetActive(true);
    } else {
        btnClaim2->SetActive(true);
    }
    // The small box is hidden at this point, so its bar can change unseen to the stars left over
    // for the next box.
    ShowStarsInBox(remainder);
    // From here on OpensBox() is false. The amount to pay stays in rewardCoin, which the claim
    // buttons still need.
    progressPercent = 0;
}

void ClearPopupHandler::OnClickClaim() {
    // CoCoinAnimation() holds this flag while the coins fly, so a further tap cannot start a
    // second collection.
    if (isClaim) return;
    isCloseable = false;
    PlayButtonSound();
    Collect();
}

void ClearPopupHandler::OnClickDoubleReward() {
    if (isClaim) return;
    isCloseable = false;
    PlayButtonSound();
    const auto onClosed = [this](bool isRewarded) {
        if (isRewarded) {
            rewardText->Owner().SetActive(false);
            rewardCoinText->SetText(std::to_string(kVideoMultiple * rewardCoin));
            // CountStars() has already credited the box once, so only the difference is added: for
            // a reward of 40 the label says 120 and the wallet gains 80.
            Tarnwell::Wallet::Gain("coin", (kVideoMultiple - 1) * rewardCoin, "clear");
            Tarnwell::Wallet::Save();
        }
        Collect();
    };
    // If no video starts, the coins of the box are collected without the bonus.
    if (!VideoOffer::Play(kVideoPlace, *this, onClosed, VideoOffer::Offline::LogOnly)) Collect();
}

void ClearPopupHandler::Collect() {
    Start("CoCoinAnimation", CoCoinAnimation());
}

Routine ClearPopupHandler::CoCoinAnimation() {
    isClaim = true;
    co_await Seconds(0.1f);
    // Not awaited, so the number climbs while the coins are still flying.
    Start(CoCoinText());
    coins->Owner().SetLocalPosition(kCoinSource);
    co_await coins->CoFly(topCoinIcon);
    co_await Seconds(0.2f);
    // The opening's nodes are hidden only after the flight, which needs the counter's icon as its
    // target.
    HideOpenBox();

    if (IsReviewPromptDue()) {
        Scene::ShowPopup("HavingFunPopup");
    } else {
        if (isShowStarBoxOpenTutorial) ShowStarBoxTutorial2();
        if (showVivraRush) RevealMedal();
    }
    smallStarBox->SetActive(true);
    isCloseable = true;
    isClaim = false;
}

Routine ClearPopupHandler::CoCoinText() {
    // The whole balance, including the coins that ShowStarCount() held back and any gained by a
    // video.
    coinCount = CoinCounter::Coins();
    co_await CoinCounter::CoCountUp(coinText, coinCount);
}
