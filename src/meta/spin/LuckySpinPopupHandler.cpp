/*
 * Runs the prize wheel through its states, which live in node visibility, a few flags and
 * coroutines. SetLuckySpinState() picks between an owed prize, a ready wheel and the wait.
 * StartRound() draws the sector and stores the debt before CoPlay() turns the wheel, so the
 * animation shows a result already fixed. AnimationReward() then offers the claim and
 * CoClosePopup() pays it, leading to the video offer or to the countdown, whose end returns to
 * SetLuckySpinState().
 */
#include "meta/spin/LuckySpinPopupHandler.h"

#include <numeric>

#include "core/toolkit/TWTool.h"
#include "data/wallet/Wallet.h"
#include "meta/StoredTime.h"
#include "meta/WeightedPick.h"
#include "meta/spin/DontMissPopupHandler.h"
#include "services/ads/RewardVideoAd.h"
#include "services/diagnostics/Debugger.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/CoinFlight.h"
#include "ui/kit/CoinReadout.h"
#include "ui/kit/Countdown.h"
#include "ui/kit/VideoOffer.h"

using namespace PrizeWheel;
using Tarnwell::Wallet;

namespace {

constexpr const char* kPlacement = "LuckySpin+1";
constexpr const char* kTimer = "CoStartTimer";

std::string StoredSpinTime() {
    // A key that was never stored reads as no wait, so CanSpin() lets a new player spin.
    return Settings().GetString(kTimeKey, StoredTime::kNone);
}

void StoreSpinTime(const std::string& time) {
    Settings().SetString(kTimeKey, time);
    Settings().Save();
}

// The prizes' pictures come in many sizes.
void ShowFitted(Sprite& sprite, std::string_view picture) {
    // Measures afresh on each call: the old picture before the swap, the new one after it. An
    // extent of 100 at scale 0.5 shows 50, so a picture of 200 gets scale 0.25.
    const auto extent = [&] { return std::max(sprite.Size().x, sprite.Size().y); };
    const float shownExtent = extent() * sprite.Scale().x;
    sprite.SetPicture(picture);
    sprite.SetScale(Vec2(shownExtent / extent()));
}

}  // namespace

void LuckySpinPopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("OnClickStop", &LuckySpinPopupHandler::OnClickStop)
        .Method("OnClickClaim", &LuckySpinPopupHandler::OnClickClaim)
        .Method("OnClickWatch", &LuckySpinPopupHandler::OnClickWatch);
}

void LuckySpinPopupHandler::OnEnterPopup(const Value& param) {
    StandardPopup::OnEnterPopup(param);
    Debugger::Assert(!param.IsNothing(), "LuckySpinPopup param is null");
    SetItem();
    SetLuckySpinState(false);
}

void LuckySpinPopupHandler::OnLeavePopup() {
    StandardPopup::OnLeavePopup();
    isRewardAniStarted = false;
}

void LuckySpinPopupHandler::SetItem() {
    // Weighed once per opening from the coins held then; a spin earned by a video in the same
    // opening uses the same weights.
    probabilities = WeightsFor(CoinCounter::Coins());
}

bool LuckySpinPopupHandler::CanSpin() {
    if (StoredSpinTime() == StoredTime::kNone) return true;
    if (ClampAndSaveNextFreeSpinTime() > Clock::Now()) return false;
    // Clearing the passed time makes SetSpinTime() count from now. A spin due at 10:00 but made at
    // 15:00 puts the next at 03:00, not 22:00.
    StoreSpinTime(StoredTime::kNone);
    return true;
}

void LuckySpinPopupHandler::SetSpinTime(int hours) {
    // A wait still stored is extended rather than replaced.
    const DateTime base = StoredSpinTime() == StoredTime::kNone ? Clock::Now() : ClampAndSaveNextFreeSpinTime();
    StoreSpinTime(StoredTime::Format(base.AddHours(hours)));
    rewardTime = StoredTime::Parse(StoredSpinTime());
}

void LuckySpinPopupHandler::SetLuckySpinState(bool canSpin) {
    constexpr float kIdleTurnTime = 3;
    // The idle turn repeats forever and would keep moving the wheel after its reset to 0 below.
    tweener.Kill();
    mForceReward = -1;
    isGain = false;
    isSecondChance = canSpin;
    for (Node* hidden : {top, againText, watchBtn, okBtn, rewardRoot, claimBtn}) hidden->SetActive(false);
    rewardBox->SetActive(true);
    closeBtn->SetActive(true);
    coins->Hide();
    wheel->SetLocalRotation(0);
    rewardTime = ClampAndSaveNextFreeSpinTime();
    // Checked before CanSpin(), so a prize still owed is shown for its claim before another spin
    // can start.
    if (const std::optional<OwedPrize> owed = LoadOwed()) {
        ShowOwedPrize(*owed);
        return;
    }

    // When canSpin is set, CanSpin() is not called, so a spin earned by a video leaves the stored
    // wait alone.
    const bool isReady = canSpin || CanSpin();
    stopBtn->SetActive(isReady);
    if (isReady) {
        tweener = wheel->Tween().Rotation(360, kIdleTurnTime).FullTurns().Ease(Ease::Linear).Loops(Tween::kForever);
    } else {
        SetNextTimeImage();
    }
}

// A prize that was drawn before the game ended: the wheel stands where it stopped, and the prize waits for its claim.
void LuckySpinPopupHandler::ShowOwedPrize(OwedPrize owed) {
    mForceReward = owed.sector;
    // Restored so that a prize from a video spin does not lead to another video offer after its
    // claim.
    isSecondChance = owed.isSecondChance;
    stopBtn->SetActive(false);
    closeBtn->SetActive(false);
    wheel->SetLocalRotation(static_cast<float>(mForceReward) * kSectorAngle);
    FinishAnimation();
}

void LuckySpinPopupHandler::OnClickStop() {
    // StartRound() hides the button, so a second tap that still arrives cannot start another
    // round.
    if (!stopBtn->IsActiveSelf()) return;
    PlayButtonSound();
    StartRound();
}

int LuckySpinPopupHandler::GetRandomElement() const {
    const int total = std::reduce(probabilities.begin(), probabilities.end());
    // Until a spin time has been stored, the roll is fixed at 0 instead of random.
    return WeightedPick(probabilities, Settings().Has(kTimeKey) ? TWTool::Rand(0, total) : 0);
}

void LuckySpinPopupHandler::StartRound() {
    tweener.Kill();
    TWSoundHelper::Play("reward_spin");
    stopBtn->SetActive(false);
    closeBtn->SetActive(false);
    // Must come before SetSpinTime(), which writes the very key that GetRandomElement() tests to
    // recognise the first spin.
    mForceReward = GetRandomElement();
    {
        // Owed from the draw on, and stored with the free spin's use in one save, so that no end of the game can
        // leave the spin due again or lose what it drew.
        const engine::SettingsStore::Hold oneSave(Settings());
        if (!isSecondChance) SetSpinTime(kHoursBetweenSpins);
        SetOwed({.sector = mForceReward, .isSecondChance = isSecondChance});
        Settings().Save();
    }
    Start(CoPlay(static_cast<float>(mForceReward) * kSectorAngle));
}

Routine LuckySpinPopupHandler::CoPlay(float targetAngle) {
    // The last of the slow-down is too slow to see.
    constexpr float kSnapAngle = 0.2f;
    const float initial = wheel->Rotation();
    const float total = TurnBetween(initial, targetAngle);
    const double startTime = Time::Now();
    const float speedUp = _SpeedUpTime / _TotalTime;

    for (float turned = 0; total - turned >= kSnapAngle;) {
        wheel->SetLocalRotation(initial + turned);
        co_await NextFrame();
        // The clamp keeps the base of the power below from going negative, where an exponent of
        // 2.6 would give NaN. It also ends the loop: at t = 1, turned equals total.
        const float t = Clamp01(static_cast<float>(Time::Now() - startTime) / _TotalTime);
        // Eases out by a power curve. With the default values speedUp is 0, so after 2.5 of 5
        // seconds the wheel has made 1 - 0.5^2.6, about 84%, of its turn.
        turned = total * Lerp(speedUp, 1.0f, 1 - std::pow(1 - (t - speedUp) / (1 - speedUp), _Friction));
    }
    // Lands on the exact angle without the extra full turns, the same angle ShowOwedPrize() sets.
    wheel->SetLocalRotation(targetAngle);
    FinishAnimation();
}

void LuckySpinPopupHandler::FinishAnimation() {
    // From here on a claim is accepted, and OnClickClose() pays the prize before it closes.
    isRewardAniStarted = true;
    Start(AnimationReward());
}

Routine LuckySpinPopupHandler::AnimationReward() {
    TWSoundHelper::Play("reward_get");
    SetRewardItem();
    // A pop-in left over from an earlier prize would fight the new one for the scale.
    Tweens::Kill(*rewardAni);
    rewardAni->SetLocalScale(0);
    rewardRoot->SetActive(true);
    rewardAni->Tween().Scale(1, 0.3f).Ease(Ease::OutBack);

    co_await Seconds(0.8f);
    claimBtn->SetActive(true);
}

void LuckySpinPopupHandler::SetRewardItem() {
    if (mForceReward < 0) return;
    ShowFitted(*itemIcon, itemSpriteNames[mForceReward]);
    itemIcon->Owner().SetLocalPosition(Vec3(0));
    claimText->Owner().SetLocalPosition({0, 0.12f, -1});
    itemCount->SetText(text::Grouped(itemCounts[mForceReward]));
}

void LuckySpinPopupHandler::OnClickClaim() {
    PlayButtonSound();
    if (isRewardAniStarted) Start(CoClaim());
}

Routine LuckySpinPopupHandler::CoClaim() {
    co_await Seconds(0.2f);
    co_await CoClosePopup(false);
}

Routine LuckySpinPopupHandler::CoClosePopup(bool close) {
    // Claim and close both lead here, and taps can repeat. The first call sets the flag and goes
    // on; later ones end at once, until SetLuckySpinState() clears it for a new round.
    if (std::exchange(isGain, true)) co_return;

    const char* itemId = itemIds.at(mForceReward);
    // Read before the gain, so the counter starts at the old count and CoCoinAnimation() takes it
    // to the new one: 500 coins and a prize of 2000 go from 500 to 2500.
    topItemText->SetText(text::Grouped(Wallet::GetItemCount(itemId)));
    {
        // Paid and no longer owed in one save: never twice, never lost.
        const engine::SettingsStore::Hold oneSave(Settings());
        Wallet::Gain(itemId, itemCounts[mForceReward], "attend");
        ClearOwed();
        Wallet::Save();
    }
    Start(CoCoinAnimation());
    // Leaves time for the flight started above before the prize panel, which holds the coins, is
    // hidden.
    co_await Seconds(2.5f);

    isRewardAniStarted = false;
    rewardRoot->SetActive(false);
    claimBtn->SetActive(false);
    closeBtn->SetActive(true);
    // A spin earned by a video goes straight to the wait, so one free spin brings at most one
    // more.
    if (VideoOffer::Decide(kPlacement, !isSecondChance && RewardVideoAd::IsPossibleToShowVideo())) {
        SetSpinOneMore();
    } else {
        SetNextTimeImage();
    }

    co_await Seconds(0.5f);
    if (close) Close();
}

Routine LuckySpinPopupHandler::CoCoinAnimation() {
    const bool isCoins = IsCoinSector(mForceReward);
    const char* picture = isCoins ? "img_coin_s" : itemSpriteNames[mForceReward];

    co_await Seconds(0.1f);
    // A booster's count is no coin counter, and the counters beneath keep to the wallet.
    top->Get<CoinReadout>().isCoins = isCoins;
    top->SetActive(true);
    rewardBox->SetActive(false);
    ShowFitted(*topItemIcon, picture);
    // Started rather than awaited, so the count rises while the coins fly.
    Start(CoinCounter::CoCountUp(topItemText, Wallet::GetItemCount(itemIds[mForceReward])));

    co_await NextFrame();
    coins->Owner().SetLocalPosition(itemIcon->Owner().LocalPosition() + Vec3(0, 0, -1));
    coins->SetPicture(picture);
    co_await coins->CoFly(topItemIcon->Owner(), {.bend = 3, .count = isCoins ? CoinFlight::kCoinCount : 1});
}

void LuckySpinPopupHandler::SetSpinOneMore() {
    watchBtn->SetActive(true);
    rewardBox->SetActive(true);
}

void LuckySpinPopupHandler::SetNextTimeImage() {
    watchBtn->SetActive(false);
    againText->SetActive(true);
    okBtn->SetActive(true);
    Restart(kTimer, CoStartTimer());
}

Routine LuckySpinPopupHandler::CoStartTimer() {
    // Read again each second, as the map's countdown is.
    co_await Countdown::CoTick(ClampAndSaveNextFreeSpinTime, [this](TimeSpan left) {
        for (Label* label : {timerText, timerText2, timerTextClam}) label->SetText(Countdown::Format(left));
    });
    // The wait is over while the popup is open: the wheel becomes ready without a new opening.
    SetLuckySpinState(false);
}

void LuckySpinPopupHandler::OnClickWatch() {
    PlayButtonSound();
    // Blocks further taps while the video is being started or shown. The callback turns the area
    // on again, and so does the line after Play() when no video starts.
    watchBtnCollider->SetEnabled(false);
    const bool isPlaying = VideoOffer::Play(kPlacement, *this, [this](bool isRewarded) {
        watchBtnCollider->SetEnabled(true);
        // The video may end unrewarded or after the popup has gone inactive; neither starts a
        // spin.
        if (!isRewarded || !Owner().IsActive()) return;
        // Must precede StartRound(), which reads isSecondChance to leave the free spin's time
        // untouched. The round then starts without a tap on Stop.
        SetLuckySpinState(true);
        StartRound();
    });
    if (!isPlaying) watchBtnCollider->SetEnabled(true);
}

void LuckySpinPopupHandler::OnClickClose() {
    PlayButtonSound();
    if (isRewardAniStarted) {
        Start(CoClosePopup(true));
    } else if (watchBtn->IsActiveSelf()) {
        Scene::ShowPopup("DontMissPopup", {}, [this](const Value& result) {
            using enum DontMissPopupHandler::EXIT_RESULT;
            // A result that is missing counts as staying, so the popup closes on an explicit QUIT
            // and the offer otherwise remains.
            if (result.Or(STAY) == QUIT) Close();
        });
    } else {
        Close();
    }
}
