/*
 * Sets up the offer to play on and turns each way of accepting it into an answer. ShowOffer must
 * come first, as it stores the result and price that the later taps use.
 */
#include "playscene/popups/ContinueOfferPopup.h"

#include "core/Common.h"
#include "data/DataContainer.h"
#include "services/ads/RewardVideoAd.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/VideoOffer.h"

void ContinueOfferPopup::Describe(ClassTable& table) const {
    CoinPopup::Describe(table);
    table.Method("OnClickFree", &ContinueOfferPopup::OnClickFree)
        .Method("OnClickWatchAndPlay", &ContinueOfferPopup::OnClickWatchAndPlay);
}

void ContinueOfferPopup::ShowOffer(int continuesTaken) {
    FollowCoins();
    const Data::LevelPtr& level = Root::Data()->currentLevel;
    if (!level) return Withdraw("a level being played");
    const ContinueOffer offer = ContinueOffer::For(continuesTaken, level->levelNumber);
    result = offer.result;
    playOnFree->SetActive(offer.IsFree());
    playOn->SetActive(!offer.IsFree());
    if (!offer.IsFree()) {
        itemPrice = offer.price;
        continuePrice->SetText(std::to_string(itemPrice));
    }
    // The video needs the offer's consent and a purse below the limit; only then is VideoOffer
    // asked to decide.
    watchAndPlay->SetActive(offer.allowsVideo && CoinCounter::Coins() < Common::REWARD_STARTPOINT_COIN &&
                            VideoOffer::Decide(Owner().Name(), RewardVideoAd::IsPossibleToShowVideo()));
}

void ContinueOfferPopup::BuyContinue() {
    if (!CanAnswer()) return;
    PlayButtonSound();
    if (!CanAfford()) {
        OnClickStore();
        return;
    }
    // Payment comes before the answer, and only after the checks above.
    Pay();
    Answer(result);
}

void ContinueOfferPopup::OnClickWatchAndPlay() {
    if (!CanAnswer()) return;
    PlayButtonSound();
    // A video grants three moves whatever `result` holds; without a reward no answer is given.
    VideoOffer::Play(Owner().Name(), *this, [this](bool isRewarded) {
        if (isRewarded) Answer(ContinueResult::ADDTHREEMOVE);
    });
}
