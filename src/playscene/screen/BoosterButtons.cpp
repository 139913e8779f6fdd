// The four booster buttons: which are unlocked, what they show, and what a tap on each does.

#include "core/director/Director.h"
#include "core/sound/TWSoundHelper.h"
#include "data/wallet/Wallet.h"
#include "meta/Progress.h"
#include "play/PuzzleCtrl.h"
#include "playscene/hud/Item.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "ui/scene/Scene.h"

using Tarnwell::Wallet;

namespace {

// Without the lightning button the rainbow moves to the middle.
constexpr Vec3 kRainbowPlace{-0.37f, 0.04f, 0};
constexpr Vec3 kRainbowPlaceOnSpinner{0.685f, 0.04f, 0};

bool Owns(const char* id) {
    return Wallet::GetItemCount(id) > 0;
}

}  // namespace

// Sets the unlock flags that the drawing and the tap handlers below read, so it has to run before
// them. Edit mode unlocks everything; otherwise a spinner level keeps lightning locked whatever
// its number.
void PlaySceneHandler::CheckUnlockItem() {
    PuzzleCtrl& ctrl = *puzzleCtrl;
    ctrl.isUnlockBomb = isEdit || LevelOnScreen() >= Director::unlockBombItem;
    ctrl.isUnlockLightning = isEdit || (!ctrl.isSpinner && LevelOnScreen() >= Director::unlockLightningItem);
    ctrl.isUnlockRainbow = isEdit || LevelOnScreen() >= Director::unlockRainbowItem;
    ctrl.isUnlockRocket = isEdit || LevelOnScreen() >= Director::unlockRocketItem;
}

// Whether this booster is the item in use now. A type that is not an item bubble gives false
// without asking for the current item.
bool PlaySceneHandler::IsActive(BubbleType type) const {
    return PuzzleCtrl::IsItemBubble(type) && type == puzzleCtrl->CurrentItemType();
}

// Redraws all four buttons from the unlock flags, the charges, the item in use and the wallet
// counts. Call it again after one of these changes, as the buttons keep what they were last given.
void PlaySceneHandler::SetItemActive() {
    const PuzzleCtrl& ctrl = *puzzleCtrl;
    // These two are free without limit on the level that unlocks them.
    const auto show = [this](Item& face, BubbleType type, bool isUnlock, int unlockLevel, const char* id) {
        // The third argument is true only on the unlocking level. OnClickLightning and
        // OnClickRainbow make the same comparison to skip the wallet and the store, so change them
        // together.
        face.SetItemActive(isUnlock && !IsActive(type), isUnlock, unlockLevel == LevelOnScreen(),
                           Wallet::GetItemCount(id));
    };

    ShowChargeable(*bomb, BubbleType::Bomb, ctrl.isUnlockBomb, ctrl.hasBombBubble, "bomb");
    lightning->Owner().SetActive(!ctrl.isSpinner);
    rainbow->Owner().SetLocalPosition(ctrl.isSpinner ? kRainbowPlaceOnSpinner : kRainbowPlace);
    if (!ctrl.isSpinner) {
        show(*lightning, BubbleType::Lightning, ctrl.isUnlockLightning, Director::unlockLightningItem, "lightning");
    }
    show(*rainbow, BubbleType::Rainbow, ctrl.isUnlockRainbow, Director::unlockRainbowItem, "rainbow");
    ShowChargeable(*rocket, BubbleType::Rocket, ctrl.isUnlockRocket, ctrl.hasRocketBubble, "rocket");
}

// A charged booster shows its booster face instead of the wallet count. While that booster is in
// use, the ordinary inactive face is shown, charged or not.
void PlaySceneHandler::ShowChargeable(Item& face, BubbleType type, bool isUnlock, bool isCharged,
                                      const char* id) const {
    const bool isAvailable = isUnlock && !IsActive(type);
    if (isAvailable && isCharged) {
        face.SetBooster();
    } else {
        face.SetItemActive(isAvailable, isUnlock, false, Wallet::GetItemCount(id));
    }
}

// Sets the bomb button directly, without looking at the charge or the item in use; the next
// SetItemActive decides again from those.
void PlaySceneHandler::SetBombActive(bool isActive) {
    bomb->SetItemActive(isActive, puzzleCtrl->isUnlockBomb, false, Wallet::GetItemCount("bomb"));
}

// The handlers ask this before the sound, the wallet and the store, so a refused tap changes
// nothing.
bool PlaySceneHandler::AcceptsBoosterTap(bool isUnlock) const {
    return isUnlock && IsWaitingForShot();
}

// A charge goes first; only without one is an owned bomb used or the store opened. The first
// argument of BallBomb tells the two apart: false for a charge, true for a bomb that is owned or
// just bought.
void PlaySceneHandler::OnClickBomb() {
    if (!AcceptsBoosterTap(puzzleCtrl->isUnlockBomb)) return;
    TWSoundHelper::Play("item_bomb");
    if (puzzleCtrl->hasBombBubble) {
        puzzleCtrl->BallBomb(false, false);
        NoteChargedUse(Progress::User().isFirstBombBooster, TutorialInfo::kStepChargedBomb);
    } else {
        TakeOrBuy(BubbleItems::Bomb, Owns("bomb"), [this] { puzzleCtrl->BallBomb(true, false); });
    }
}

// Follows the same order as the bomb: charge, wallet, store.
void PlaySceneHandler::OnClickRocket() {
    if (!AcceptsBoosterTap(puzzleCtrl->isUnlockRocket)) return;
    TWSoundHelper::Play("item_rocket");
    if (puzzleCtrl->hasRocketBubble) {
        puzzleCtrl->BallRocket(false, false);
        NoteChargedUse(Progress::User().isFirstRocketBooster, TutorialInfo::kStepChargedRocket);
    } else {
        TakeOrBuy(BubbleItems::Rocket, Owns("rocket"), [this] { puzzleCtrl->BallRocket(true, false); });
    }
}

// On the level that unlocks it, lightning is put up without being owned, so the store does not
// open there. A tap while it is already in use is ignored.
void PlaySceneHandler::OnClickLightning() {
    if (!AcceptsBoosterTap(puzzleCtrl->isUnlockLightning) || IsActive(BubbleType::Lightning)) return;
    TWSoundHelper::Play("item_lightning");
    TakeOrBuy(BubbleItems::Lightning, LevelOnScreen() == Director::unlockLightningItem || Owns("lightning"),
              [this] { puzzleCtrl->BallLightning(true); });
}

void PlaySceneHandler::OnClickRainbow() {
    if (!AcceptsBoosterTap(puzzleCtrl->isUnlockRainbow) || IsActive(BubbleType::Rainbow)) return;
    TWSoundHelper::Play("item_rainbow");
    TakeOrBuy(BubbleItems::Rainbow, LevelOnScreen() == Director::unlockRainbowItem || Owns("rainbow"),
              [this] { puzzleCtrl->BallRainbow(true); });
}

// Runs putUp at once for an item at hand, or after a purchase. The store has added the pack to the
// wallet before it answers true, so putUp finds the item there as if it had been owned all along.
// A declined offer leaves the board as it was.
void PlaySceneHandler::TakeOrBuy(BubbleItems kind, bool hasItem, std::function<void()> putUp) {
    if (hasItem) {
        putUp();
        return;
    }
    // The callback takes putUp over, since the answer can come after this function has returned.
    Scene::QueuePopup("ItemStorePopup", kind, [putUp = std::move(putUp)](const Value& isBought) {
        if (isBought.Or(false)) putUp();
    });
}

// isFirstUse refers to a flag in the user's progress, so clearing it here changes what SaveUser
// stores. From then on this booster's tutorial step is not shown again.
void PlaySceneHandler::NoteChargedUse(bool& isFirstUse, int tutorialStep) {
    if (!isFirstUse) return;
    isFirstUse = false;
    Progress::SaveUser();
    ShowTutorial(tutorialStep);
}

void PlaySceneHandler::OnBoosterBomb() {
    PlayOnce(*bubbleDropAnimator);
}

void PlaySceneHandler::OnBoosterRocket() {
    PlayOnce(*rocketAnimator);
}

// Shows the animator's object for one run of its "play" state; the routine started here hides it
// again afterwards.
void PlaySceneHandler::PlayOnce(Animator& animator) {
    animator.Owner().SetActive(true);
    animator.Play("play");
    Start(CoWaitAnimation(animator));
}

Routine PlaySceneHandler::CoWaitAnimation(Ref<Animator> animator) {
    while (animator->IsLive() && AnimatorIsPlaying(*animator)) co_await NextFrame();
    animator->Owner().SetActive(false);
}

// Seconds against a share of the state, so this is exact only for states that last one second.
bool PlaySceneHandler::AnimatorIsPlaying(const Animator& animator) {
    return animator.StateLength() > animator.StateProgress();
}
