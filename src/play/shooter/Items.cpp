/*
 * Puts an item on the shooter stand in place of the queue, takes it down again and settles its
 * price when it is fired. CreateItemShooter hides the queue and holds its records; RestoreQueue
 * brings them back, either through ItemCancel or through GenerateShooter after the item's turn.
 * Nothing is paid while an item only stands there: UseItem charges for it when Shoot calls it.
 * ballChangeState stays at Change while the bubble on stand appears, which keeps a second change
 * from starting.
 */
#include "board/gauge/ComboProgress.h"
#include "core/director/Director.h"
#include "data/wallet/Wallet.h"
#include "play/PuzzleCtrl.h"

namespace {

void PayFromWallet(const char* itemId) {
    Tarnwell::Wallet::Use(itemId, 1);
    Tarnwell::Wallet::Save();
}

}  // namespace

void PuzzleCtrl::BallBomb(bool isActiveCancle, bool bForce) {
    PutUpItem(BubbleType::Bomb, isActiveCancle, bForce);
}

void PuzzleCtrl::BallRocket(bool isActiveCancle, bool bForce) {
    PutUpItem(BubbleType::Rocket, isActiveCancle, bForce);
}

void PuzzleCtrl::BallLightning(bool isActiveCancle) {
    PutUpItem(BubbleType::Lightning, isActiveCancle, false);
}

void PuzzleCtrl::BallRainbow(bool isActiveCancle) {
    PutUpItem(BubbleType::Rainbow, isActiveCancle, false);
}

void PuzzleCtrl::PutUpItem(BubbleType type, bool isActiveCancle, bool bForce) {
    // bForce waives only this check; CreateItemShooter still turns an item down while another
    // change is running.
    if (!bForce && !IsShooterReady()) return;
    CreateItemShooter({.t = TypeCode(type)}, isActiveCancle);
    ExternalSetShooterState(ShooterState::Stay);
}

void PuzzleCtrl::CreateItemShooter(const Data::Bubble& initShooter, bool isActiveCancle) {
    if (ballChangeState != BallChangeState::None) return;
    ballChangeState = BallChangeState::Change;
    SetAimDisable();

    if (itemShooter) {
        // A free rocket that makes way for another item is gone, and does not pay for a later one.
        if (TypeFromCode(initShooter.t) != BubbleType::Rocket) hasGrantedRocket = false;
        itemShooter->SetData(initShooter, BubbleState::Stay);
    } else {
        itemShooter = TakeQueueBubble(initShooter, *currentPosition);
    }
    itemShooter->Owner().SetPosition(currentPosition->Position() + Vec3(0, 0, -1));
    Start(itemShooter->CoAppearBubble([this] { ballChangeState = BallChangeState::None; }, 1));

    isQueueHeld = true;
    HoldQueueRecords();
    for (Ref<BubbleHandler>* slot : Slots()) {
        if (!*slot || !(*slot)->Owner().IsActiveSelf()) continue;
        // The animation runs on after this method returns, so its callback holds a lease and does
        // nothing if that has gone empty.
        Start((*slot)->CoDisappearBubble([bubble = Lease(slot->Get())] {
            if (bubble) bubble->Owner().SetActive(false);
        }));
    }
    btnCancel->SetActive(isActiveCancle);
    itemForm->SetActive(false);
}

// An empty slot leaves a null record. CheckActiveShooter calls this again while the queue is held,
// so that bubbles put in meanwhile are the ones that come back.
void PuzzleCtrl::HoldQueueRecords() {
    const auto recordOf = [](const BubbleHandler* bubble) { return bubble ? bubble->bubbleInfo : nullptr; };
    shooterBubble = recordOf(shooter);
    nextShooterBubble = recordOf(nextShooter);
    thirdShooterBubble = recordOf(thirdShooter);
    fourthShooterBubble = recordOf(fourthShooter);
}

void PuzzleCtrl::ItemCancel() {
    if (itemShooter && ballChangeState == BallChangeState::None && shooterState != ShooterState::Move) RestoreQueue();
}

void PuzzleCtrl::RestoreQueue() {
    GiveBack(std::exchange(itemShooter, nullptr));
    hasGrantedRocket = false;
    // Has to be cleared before CheckActiveShooter, which would otherwise take the records anew and
    // keep the slots hidden.
    isQueueHeld = false;
    btnCancel->SetActive(false);
    itemForm->SetActive(true);
    // Without a shooter no animation would end the change, so ballChangeState must not be set.
    if (!shooter) return;

    ballChangeState = BallChangeState::Change;
    CheckActiveShooter();
    const auto bringBack = [this](BubbleHandler* bubble, const auto& record, float scale, Callback onShown) {
        if (!bubble) return;
        bubble->SetData(record, BubbleState::Stay);
        Start(bubble->CoAppearBubble(std::move(onShown), scale));
    };
    bringBack(shooter, shooterBubble, 1, [this] { ballChangeState = BallChangeState::None; });
    bringBack(nextShooter, nextShooterBubble, nextScale, {});
    bringBack(thirdShooter, thirdShooterBubble, thirdScale, {});
    bringBack(fourthShooter, fourthShooterBubble, fourthScale, {});
    RefreshReadyEffects();
    // The board may have lost colours during the item's turn, so the restored bubbles are checked
    // last.
    CheckRemainShooter();
}

// Pays for the item on stand, if there is one. Lightning and rainbow are free on the levels that introduce them.
bool PuzzleCtrl::UseItem() {
    constexpr int kFreeLightningLevel = 19;

    switch (CurrentItemType()) {
        case BubbleType::Bomb:
            // A charged bomb empties its gauge, any other comes out of the wallet. hasBombBubble
            // itself stays set until CoShoot clears it.
            isShotPaidByCharge = hasBombBubble;
            if (isShotPaidByCharge) {
                scoreInfo->dropCount = 0;
                bombComboProgress->InitGauge();
            } else {
                PayFromWallet("bomb");
            }
            return true;
        case BubbleType::Rocket:
            // A granted rocket touches neither gauge nor wallet and is used up here;
            // isShotPaidByCharge keeps the false that Shoot gave it.
            if (std::exchange(hasGrantedRocket, false)) return true;
            isShotPaidByCharge = hasRocketBubble;
            if (isShotPaidByCharge) {
                rocketComboProgress->InitGauge();
            } else {
                PayFromWallet("rocket");
            }
            return true;
        case BubbleType::Lightning:
            if (LevelNumber() != kFreeLightningLevel) PayFromWallet("lightning");
            return true;
        case BubbleType::Rainbow:
            if (LevelNumber() != Director::unlockRainbowItem) PayFromWallet("rainbow");
            return true;
        default: return false;
    }
}
