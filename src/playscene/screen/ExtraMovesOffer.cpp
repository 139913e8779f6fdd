// Three extra moves for a video, offered for a few seconds to a player who is running out of moves and coins.

#include "core/Common.h"
#include "core/director/Director.h"
#include "meta/Progress.h"
#include "play/PuzzleCtrl.h"
#include "playscene/popups/RewardMoreBubblePopupHandler.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "services/ads/RewardVideoAd.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/VideoOffer.h"
#include "ui/scene/Scene.h"

namespace {

constexpr const char* kPlace = RewardMoreBubblePopupHandler::kVideoPlace;
constexpr const char* kCountdownRoutine = "CoAddMoveEffect";
constexpr int kOfferAtMovesLeft = 3;
constexpr int kExtraMoves = 3;
constexpr int kFirstOfferLevel = 32;
constexpr int kOfferSeconds = 5;
constexpr float kShrinkTime = 0.2f;

}  // namespace

void PlaySceneHandler::OfferExtraMoves(int movesLeft) {
    // The count has to equal 3, not just fall to it: a jump from 4 to 2 passes the offer by.
    // showRewardAddMove, set again in OnPuzzleReady, keeps a level from making the offer twice.
    const bool isDue = movesLeft == kOfferAtMovesLeft && showRewardAddMove && !currentlevel->record().isFirstAttempt &&
                       LevelOnScreen() >= kFirstOfferLevel && Settings().GetInt(Director::kMoreBubbleCountKey) > 0 &&
                       CoinCounter::Coins() < Common::REWARD_STARTPOINT_COIN;
    // Decide is asked last, after the cheap conditions hold. When it declines, the flag stays set,
    // so a later return to 3 moves can ask again.
    if (!isDue || !VideoOffer::Decide(kPlace, RewardVideoAd::IsPossibleToShowVideo())) return;
    showRewardAddMove = false;
    Start(kCountdownRoutine, CoAddMoveEffect());
}

Routine PlaySceneHandler::CoAddMoveEffect() {
    co_await Seconds(0.5f);
    rewardAddMove->SetActive(true);
    aniRewardAddMove->Play("Apper");
    // Shows 5, 4, 3, 2, 1 for a second each. With the half second before and the 0.2 seconds of
    // shrinking, an untouched offer is over after 5.7 seconds.
    for (int seconds = kOfferSeconds; seconds > 0; --seconds) {
        timerText->SetText(std::to_string(seconds));
        co_await Seconds(1);
    }
    rewardAddMove->Tween().Scale(Vec3(0), kShrinkTime);
    co_await Seconds(kShrinkTime);
    rewardAddMove->SetActive(false);
}

// Also called when no offer is open, as on each load. The tween is killed as well as the routine,
// since a shrink under way runs on its own.
void PlaySceneHandler::WithdrawExtraMoves() {
    Stop(kCountdownRoutine);
    Tweens::Kill(*rewardAddMove);
    rewardAddMove->SetActive(false);
}

void PlaySceneHandler::OnClickRewardAddMove() {
    if (!IsWaitingForShot()) return;
    WithdrawExtraMoves();
    puzzleCtrl->ExternalSetShooterState(ShooterState::None);
    puzzleCtrl->SetAimDisable();

    const auto onAnswer = [this](bool isRewarded) {
        if (isRewarded) GrantExtraMoves();
    };
    // The exchange reads and clears the flag in one step, and it is saved before the popup opens,
    // so the popup comes up once per user.
    if (std::exchange(Progress::User().isFirstRewardMoreBubblePopup, false)) {
        Progress::SaveUser();
        Scene::ShowPopup("RewardMoreBubblePopup", {}, [onAnswer](const Value& result) { onAnswer(result.Or(false)); });
    } else {
        VideoOffer::Play(kPlace, *this, onAnswer);
    }
    puzzleCtrl->ExternalSetShooterState(ShooterState::Stay);
}

// The stored count goes down here and not when the offer appears, so a video without a reward uses
// up nothing.
void PlaySceneHandler::GrantExtraMoves() {
    puzzleCtrl->AddMove(kExtraMoves);
    Settings().SetInt(Director::kMoreBubbleCountKey, Settings().GetInt(Director::kMoreBubbleCountKey) - 1);
    Settings().Save();
}
