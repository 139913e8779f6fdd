/*
 * Drives a match one step a frame: while the state is PLAY, CoPump() follows a chain in which the
 * current pump names the next. GoMatch() readies the pumps and starts the chain at idlePump. A
 * shot that has come to rest goes through Park(), which charges the move, bounces the neighbours
 * and points the chain at matchPump, so resolving begins with a later step of the loop and not
 * inside Park() itself.
 */
#include "core/director/Director.h"
#include "play/PuzzleCtrl.h"

void PuzzleCtrl::GoMatch() {
    HideGuide();
    idlePump.ResetPump();
    matchPump.InitPump();
    failPump.ResetPump();
    RestartPump();
}

void PuzzleCtrl::RestartPump() {
    pump = &idlePump;
    // A loop cut short leaves the flag true, and the new CoPump() would then return at once.
    enabledPump = false;
    Restart("CoPump", CoPump());
}

Routine PuzzleCtrl::CoPump() {
    // A second loop beside a running one ends here; two would advance the chain twice a frame.
    if (std::exchange(enabledPump, true)) co_return;
    while (state != GAMESTATE::OVER) {
        co_await NextFrame();
        // Outside PLAY the current pump is kept, so the chain goes on from the same step.
        if (state == GAMESTATE::PLAY) pump = &pump->Next();
    }
    enabledPump = false;
}

// Also for a shot that was lost: it still costs its move.
void PuzzleCtrl::Park() {
    constexpr int kShotsBeforeReminder = 5;

    shooterState = ShooterState::None;
    remainCount = std::max(remainCount - 1, 0);
    ++moveCount;
    RaiseMoveEvents();

    InitComboScore();
    BounceBubbles();
    matchPump.ResetPump();
    pump = &matchPump;

    const bool hasFreeItem =
        LevelNumber() == Director::unlockRainbowItem || LevelNumber() == Director::unlockLightningItem;
    if (hasFreeItem && commonShootCount == kShotsBeforeReminder) {
        ShowTutorial(TutorialStep::ItemReminder);
        // The test above is for equality, so -1 keeps the next Park() from showing the reminder
        // again.
        commonShootCount = -1;
    }
    prevShooterDirection = prev2ShooterDirection = Vec3(0);
}

// The landing pushes the bubbles around it away, the nearest ones most.
void PuzzleCtrl::BounceBubbles() {
    constexpr int kRings = 3;
    constexpr float kStiffness = 0.8f;
    constexpr float kPush = 0.1f;

    if (isSpinner) return;
    for (const Point cell : Coordinate::GetNeighbor2Points(parkingStateInfo.destPoint, kRings)) {
        BubbleHandler* bubble = grid->Get(cell);
        if (!bubble) continue;
        const Vec3 away = bubble->Owner().Position() - parkingStateInfo.destPosition;
        const float distance = glm::length(away);
        // A bubble exactly at the destination has no direction to be pushed in, and would divide
        // by zero.
        if (distance == 0) continue;

        // The push falls off with distance: one sizeX away gives a length of 1 / 0.8 = 1.25, two
        // give 0.625. Bounce() scales these by kPush to 0.125 and 0.0625.
        Vec3 offset = away / distance * (Coordinate::sizeX / distance) / kStiffness;
        // The destination lies a little beyond the shot, which therefore goes towards it.
        if (bubble == moveShooter) offset = -offset;
        Bounce(bubble, offset, kPush);
        Bounce(grid->GetCover(cell), offset, kPush);
    }
}

void PuzzleCtrl::Bounce(BubbleHandler* bubble, Vec3 offset, float offsetFloat) {
    if (!bubble) return;
    Node& node = bubble->Owner();
    // An unfinished bounce must end first: a rest position read halfway would become permanent.
    Tweens::Complete(node);
    const Vec3 rest = node.LocalPosition();
    Sequence(node)
        .Append(node.Tween().LocalPosition(rest + Vec3(Vec2(offset) * offsetFloat, 0), 0.1f))
        .Append(node.Tween().LocalPosition(rest, 0.3f))
        .Id(bubble->BounceId());
}
