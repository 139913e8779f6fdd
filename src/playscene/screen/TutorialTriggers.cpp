// When a tutorial shows, what it points at, and what follows when it closes.

#include "core/director/Director.h"
#include "data/wallet/Wallet.h"
#include "meta/Progress.h"
#include "play/PuzzleCtrl.h"
#include "playscene/hud/Item.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "playscene/tutorial/TutorialPopupHandler.h"
#include "ui/scene/Scene.h"

using Tarnwell::Wallet;

namespace {

constexpr float kDelayedStepWait = 3;
constexpr int kUnlockGiftCount = 2;

// `isGiven` is a field of the stored user, so setting it before SaveUser keeps a replay of the
// level from giving the two items again. Progress and wallet are stored apart, so both have to be
// saved.
void GiveUnlockGift(const char* id, bool& isGiven) {
    if (isGiven) return;
    Wallet::Gain(id, kUnlockGiftCount, "clear");
    isGiven = true;
    Progress::SaveUser();
    Wallet::Save();
}

}  // namespace

void PlaySceneHandler::ShowTutorial(int step) {
    if (!Scene::IsPopupOpen("TutorialPopup")) Start(CoShowTutorial(step));
}

Routine PlaySceneHandler::CoShowTutorial(int step) {
    PuzzleCtrl& ctrl = *puzzleCtrl;
    while (ctrl.shooterState == ShooterState::Wait) co_await NextFrame();
    // Read before the steps below change the shooter, since OnCloseTutorial decides from it which
    // state to set.
    const ShooterState tempShooterState = ctrl.shooterState;

    // TakeTutorialTurn stands first in the test, so a step's turn is spent even in edit mode or on
    // a level that has no row for it.
    const bool isDue = TakeTutorialTurn(step) && !isEdit;
    const TutorialInfo::Tutorial* row = isDue ? TutorialInfo::GetTutorial(LevelOnScreen(), step) : nullptr;
    if (!row) {
        // A later step may come in the middle of a turn, so it leaves the shooter as it is.
        if (step == TutorialInfo::kStepLevelStart) {
            ctrl.SetState(GAMESTATE::PLAY);
            ctrl.ExternalSetShooterState(ShooterState::Stay);
        }
        co_return;
    }

    // Steps 1 to 4 hold the shooter in None from here until OnCloseTutorial sets it again. For the
    // delayed step that includes its three seconds of waiting.
    if (step >= TutorialInfo::kStepDelayed && step <= TutorialInfo::kStepChargedRocket) {
        ctrl.ExternalSetShooterState(ShooterState::None);
    }
    if (step == TutorialInfo::kStepDelayed) co_await Seconds(kDelayedStepWait);
    // The callback may keep `row` because it points into a static table; the popup gets a copy of
    // its own.
    Scene::QueuePopup("TutorialPopup", TutorialPopupHandler::MakeParam(*row, *cam, TutorialTargets(*row)),
                      [this, row, tempShooterState](const Value&) { OnCloseTutorial(*row, tempShooterState); });
}

// Reads the step's flag and clears it at once, so a second request in the same attempt finds
// false.
bool PlaySceneHandler::TakeTutorialTurn(int step) {
    switch (step) {
        case TutorialInfo::kStepDelayed: return std::exchange(isShowTutorialStep1, false);
        case TutorialInfo::kStepChargedBomb: return std::exchange(isShowTutorialStep2, false);
        case TutorialInfo::kStepRocketGauge: return std::exchange(isShowTutorialStep3, false);
        case TutorialInfo::kStepChargedRocket: return std::exchange(isShowTutorialStep4, false);
        default: return true;
    }
}

// Types without a case here, such as "null" and "starbox", give an empty list, and the popup then
// cuts no hole.
Value::Array PlaySceneHandler::TutorialTargets(const TutorialInfo::Tutorial& row) const {
    const std::string& type = row.arrowType;
    if (type == "guide" || type == "shooter") return {puzzleCtrl->currentPosition};
    if (type == "guide2") return {leftLine};
    if (type == "switch") return {boxTutorialPosition};
    if (type == "bomb") return {bomb->Owner()};
    if (type == "lightning") return {lightning->Owner()};
    if (type == "rainbow") return {rainbow->Owner()};
    if (type == "rocket") return {rocket->Owner()};
    if (type == "point") {
        const std::vector<Node*> bubbles = puzzleCtrl->GetGridPointsObject(row.points);
        return {bubbles.begin(), bubbles.end()};
    }
    return {};
}

void PlaySceneHandler::OnCloseTutorial(const TutorialInfo::Tutorial& row, ShooterState tempShooterState) {
    PuzzleCtrl& ctrl = *puzzleCtrl;
    // Stay and None both end as Stay, which undoes the None set for steps 1 to 4. Another state is
    // put back as it was and logged.
    const bool wasAtRest = tempShooterState == ShooterState::Stay || tempShooterState == ShooterState::None;
    ctrl.ExternalSetShooterState(wasAtRest ? ShooterState::Stay : tempShooterState);
    if (!wasAtRest) Log::Error("error " + std::string(ToString(tempShooterState)));

    // Play begins first, as the controller would refuse the swap before that.
    const bool isLevelStart = row.step == TutorialInfo::kStepLevelStart;
    if (isLevelStart) ctrl.SetState(GAMESTATE::PLAY);

    if (row.arrowType == "switch") {
        // Closing the popup does the swap itself, so the player need not tap the switch again.
        OnClickBallChange();
    } else if (isLevelStart && row.num == Director::unlockRainbowItem) {
        GiveUnlockGift("rainbow", Progress::User().isUnlockRainbowItem);
        ctrl.BallRainbow(false);
        // Asks for the item's card. The chain ends there, since the gifts hang on the level start
        // step and the card has another.
        ShowTutorial(TutorialInfo::kStepNewItem);
    } else if (isLevelStart && row.num == Director::unlockLightningItem) {
        GiveUnlockGift("lightning", Progress::User().isUnlockLightningItem);
        ctrl.BallLightning(false);
        ShowTutorial(TutorialInfo::kStepNewItem);
    }
}
