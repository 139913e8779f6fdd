/*
 * Runs the two earned boosters: the rocket for popping with plain shots in a row, and the bomb for
 * dropped bubbles. CheckBooster and FillBombGauge move the gauges and set the flag when one is
 * full. CoCreateComboShooter empties the gauge and turns the bubble at the shooter into the
 * booster, which flies there from the gauge.
 */
#include "board/gauge/ComboProgress.h"
#include "data/DataContainer.h"
#include "data/wallet/Wallet.h"
#include "play/PuzzleCtrl.h"

namespace {

const auto& UserRecord() {
    return Root::Data()->userdata->record();
}

}  // namespace

// The rocket is earned by popping something with every plain shot, turn after turn.
void PuzzleCtrl::CheckBooster() {
    // Starts over at -1, and the gauge shows one more than this. With boosterComboCount at 5, five
    // popping shots raise it from -1 to 4, and 4 + 1 fills the gauge.
    int& combo = scoreInfo->boosterPopCombo;
    const bool isCounted = isUnlockRocket && !hasRocketBubble && landedShotType == BubbleType::Normal;

    if (scoreInfo->popScore > 0) {
        // A popping shot that is not plain neither adds to the row nor breaks it, but a shot of
        // any type that pops nothing breaks it unless a rocket is held.
        if (isCounted && combo < boosterComboCount) ++combo;
    } else if (!hasRocketBubble) {
        combo = -1;
        rocketComboProgress->InitGauge();
    }

    if (isCounted) {
        if (combo == 0) ShowTutorial(TutorialStep::RocketCharging);
        rocketComboProgress->SetGauge(boosterComboCount, combo + 1);
        if (combo + 1 >= boosterComboCount) {
            hasRocketBubble = true;
            if (state == GAMESTATE::PLAY) onBoosterRocket();
            rocketComboProgress->SetArrow(UserRecord().isFirstRocketBooster);
        }
    }
    GenerateShooter(false, true);
}

bool PuzzleCtrl::CanChargeBomb() const {
    return state == GAMESTATE::PLAY && isUnlockBomb && !hasBombBubble && scoreInfo->dropCount <= boosterDropCount;
}

void PuzzleCtrl::FillBombGauge() {
    bombComboProgress->SetGauge(boosterDropCount, scoreInfo->dropCount);
    // Several charges may arrive after the gauge is full; the flag lets only the first of them
    // award the bomb.
    if (hasBombBubble || scoreInfo->dropCount < boosterDropCount) return;
    hasBombBubble = true;
    if (state == GAMESTATE::PLAY) onBoosterBomb();
    bombComboProgress->SetArrow(UserRecord().isFirstBombBooster);
    onItemReset();
}

Routine PuzzleCtrl::CoChargeBooster(Ref<BubbleHandler> handler) {
    constexpr float kFlightTime = 0.3f;

    const Vec3 start = handler->Owner().Position() + Vec3(0, 0, -55);
    // The handler is read only before the wait, so the flight does not depend on what happens to
    // the bubble meanwhile.
    const Lease copy = TakeBubble(Owner(), "charge", *handler->bubbleInfo, start);
    copy->StartShooterComboTail();
    copy->state = BubbleState::Drop;
    copy->Owner().Tween().Position(bombComboProgress->Owner().Position() + Vec3(0, 0, -20), kFlightTime);
    copy->Owner().Tween().Scale(Vec3(0.5f), kFlightTime);
    co_await Seconds(kFlightTime);

    // The gauge fills when the copy arrives, even if the copy itself is gone by then.
    FillBombGauge();
    if (copy) copy->StopTail();
    GiveBack(copy);
}

void PuzzleCtrl::SetRocketShooter() {
    // With a rocket already held, the new one goes to the wallet instead.
    if (hasRocketBubble) {
        Tarnwell::Wallet::Gain("rocket", 1, "clear");
        Tarnwell::Wallet::Save();
        return;
    }
    scoreInfo->boosterPopCombo = boosterComboCount;
    // Set before the routine starts, so that CheckBooster neither counts nor resets the combo
    // during its wait.
    hasRocketBubble = true;
    Start(CoCreateComboShooter(true, true));
}

Routine PuzzleCtrl::CoCreateComboShooter(bool isRocket, bool isChangeBallState) {
    SetAimDisable();
    ballChangeState = BallChangeState::Change;
    co_await Seconds(0.3f);

    const Sequence moves = NewQueueSequence(isChangeBallState);
    // Either way a bubble must be at the shooter afterwards, as it is turned into the booster
    // below.
    if (shooter) {
        MoveQueueBack(moves);
    } else {
        shooter = TakeQueueBubble({}, *currentPosition);
    }

    ComboProgress& gauge = isRocket ? *rocketComboProgress : *bombComboProgress;
    gauge.InitGauge();
    if (!isRocket) scoreInfo->dropCount = 0;
    if (state == GAMESTATE::PLAY) (isRocket ? onBoosterRocket : onBoosterBomb)();
    ShowTutorial(isRocket ? TutorialStep::RocketReady : TutorialStep::BombReady);

    const BubbleType type = isRocket ? BubbleType::Rocket : BubbleType::Bomb;
    shooter->SetData(Data::Bubble{.x = kOffBoard.x, .y = kOffBoard.y, .t = TypeCode(type)}, BubbleState::Stay);
    // Taken after SetData, so that it refers to the booster's data.
    chargedRecord = shooter->bubbleInfo;
    if (isQueueHeld) CheckActiveShooter();

    const Vec3 from = gauge.Owner().Position();
    const Vec3 to = currentPosition->Position();
    // The middle point lies halfway across but keeps the gauge's depth.
    AddSlotMove(moves, *shooter, from + Vec3(0, 0, -5), Vec3(Vec2(from + to) * 0.5f, from.z), to, 1, Ease::Linear);
    RefreshReadyEffects();
    onItemReset();
}
