/*
 * Takes a level from its last turn to its result. IsClear tests the goal and, when asked, sets the
 * wait of clearPump; ExecuteBonusTime announces the clear, CoClearAnimation sends the moves left
 * flying for points, and EndGame hands over the score. Skip cuts the bonus short and pays for what
 * was still under way. After a loss CoExecuteFail raises onPuzzleFail, and ContinueGame sets the
 * turn loop going again.
 */
#include "play/PuzzleCtrl.h"
#include "playscene/hud/Mission.h"
#include "services/diagnostics/Debugger.h"

namespace {

constexpr const char* kClearBonusRoutine = "CoClearAnimation";

}  // namespace

bool PuzzleCtrl::IsClear(bool isClearPump) {
    // The time that the last duck, or the mother duck, needs to reach the goal indicator.
    constexpr float kDuckWait = 0.8f;
    constexpr float kSpinnerWait = 2.2f;

    // Where a level has rubber ducks they are the whole goal, and colour bubbles may remain.
    if (currentLevel->rubberDuckCount > 0) {
        if (grid->IsRemainBubble(BubbleType::RubberDuck)) return false;
        if (isClearPump) clearPump.SetWaitTime(true, kDuckWait);
        return true;
    }

    const int colorBubbleCount = grid->GetRemainColorBubbleCount();
    // Not a pure query: the mission gets the new count even when isClearPump is false.
    if (!isSpinner) missionCtrl->SetAllBurstMission(colorBubbleCount);
    if (colorBubbleCount > 0) return false;
    if (!isClearPump) return true;

    if (isSpinner) {
        clearPump.SetWaitTime(true, kSpinnerWait);
        ClearSpinnerCenter();
    } else {
        missionCtrl->MissionClear();
        clearPump.ResetPump();
    }
    return true;
}

void PuzzleCtrl::ClearSpinnerCenter() {
    BubbleHandler* motherDuck = grid->Get(Coordinate::spinnerPoint);
    if (!motherDuck) return;
    // The report comes later, when the duck may be gone, so an empty lease ends it. Her cell is
    // read before Destroy takes her off the grid and GiveBack releases her.
    Start(motherDuck->CoAnimationClearSpinnerBubble([this, lease = Lease(motherDuck)](BubbleHandler*, int points) {
        if (!lease) return;
        missionCtrl->SetMission(*lease);
        AddScore(points);
        const Point cell = lease->Cell();
        PopCover(cell, 0);
        MatchCreator(*lease, cell.x, cell.y);
        grid->Destroy(cell.x, cell.y, true);
        GiveBack(lease);
    }));
}

void PuzzleCtrl::ExecuteBonusTime() {
    HideGuide();
    if (itemShooter) RestoreQueue();
    // Kept apart because CoClearAnimation counts remainCount down to 0.
    clearRemainCount = remainCount;
    ShowDailyChallengeMove(remainCount);
    if (currentLevel->record().isFirstAttempt) ShowDailyChallengeClear();
    // The bonus starts when the listener calls back. By then the controller may be gone or a retry
    // begun, hence both checks.
    onPuzzleClearStart([self = Ref(this)] {
        if (self && self->state == GAMESTATE::FINAL) self->Restart(kClearBonusRoutine, self->CoClearAnimation());
    });
}

Routine PuzzleCtrl::CoClearAnimation() {
    constexpr float kLaunchInterval = 0.1f;
    constexpr int kLastSoundIndex = 4;

    clearRoutines.clear();
    const BubbleList leftOver = grid->GetAllDropBubbles();
    float returnDropTime = 0;
    onClearAnimation();
    co_await CoDropBubble(leftOver, [&returnDropTime](float seconds) { returnDropTime = seconds; });
    co_await Seconds(0.1f);
    co_await Seconds(returnDropTime);

    if (remainCount <= 0) {
        // The last fall reports a moment after the time that was promised for it, and its points must count.
        co_await Until([this] { return dropRoutines.empty(); });
        // The loop below then has nothing to launch.
        EndGame();
    }
    for (int launched = 0; remainCount > 0; ++launched) {
        BubbleHandler& bubble = TakeBonusBubble();
        clearBubbles.emplace_back(bubble);
        onClearRemainCount(remainCount - 1);

        // isLast is fixed at launch, before remainCount drops, so the last bubble's report ends
        // the game. The state is read when the report arrives, which keeps late points out of an
        // attempt that has left FINAL.
        const auto report = [this, giveBack = OnlyGiveBack(bubble, "CoClearAnimation handler == null"),
                             isLast = remainCount == 1](BubbleHandler* reported, int points) {
            if (state == GAMESTATE::FINAL) AddScore(points);
            giveBack(reported, points);
            if (isLast) EndGame();
        };
        // With 7 moves left the first argument runs 0, 1, 2, 3, 4, 4, 4 and the second 1 to 7.
        Start(
            CoClearRoutine(bubble.CoClearAnimation(std::min(launched, kLastSoundIndex), launched + 1, report), bubble));
        --remainCount;
        co_await Seconds(kLaunchInterval);
    }
}

BubbleHandler& PuzzleCtrl::TakeBonusBubble() {
    // Bubbles waiting in the shooter fly first; a new one is taken only when the slots are empty.
    for (Ref<BubbleHandler>* slot : Slots()) {
        if (!*slot) continue;
        BubbleHandler& bubble = *std::exchange(*slot, nullptr);
        Node& node = bubble.Owner();
        Tweens::Kill(node);
        node.SetParent(Owner());
        node.SetName(BubbleHandler::kClearBonus);
        node.SetLocalScale(Vec3(Coordinate::sizeX));
        node.SetActive(true);
        bubble.objname = BubbleHandler::kClearBonus;
        return bubble;
    }
    return TakeBubble(Owner(), BubbleHandler::kClearBonus, {.c = RandomLevelColor()}, nextPosition->Position());
}

Routine PuzzleCtrl::CoClearRoutine(Routine routine, Lease<BubbleHandler> bubble) {
    return Track(clearRoutines, std::move(routine), bubble, true);
}

Routine PuzzleCtrl::Track(std::vector<TrackedRoutine>& list, Routine routine, Lease<BubbleHandler> bubble,
                          bool isScored) {
    const RoutineHandle handle = Start(std::move(routine));
    list.push_back({handle, bubble, isScored});
    co_await handle;
    // Other entries may have come or gone during the wait, so this one is found by its handle and
    // not by a remembered place.
    std::erase_if(list, [&](const TrackedRoutine& entry) { return entry.routine == handle; });
}

void PuzzleCtrl::Skip() {
    // Also for a bomb or rocket, which would have earned more by flying.
    constexpr int kPointsPerMove = 500;

    if (state != GAMESTATE::FINAL || hasEnded) return;
    // Launching stops first, so that remainCount and the lists hold still while the points are
    // added up.
    Stop(kClearBonusRoutine);

    // Answers whether the bubble's points are still owed.
    const auto cutShort = [](const TrackedRoutine& entry) {
        if (!entry.routine.IsRunning() || !entry.bubble) return false;
        entry.routine.Stop();
        Tweens::Kill(entry.bubble->Owner());
        GiveBack(entry.bubble);
        return entry.isScored;
    };
    // A bubble in flight has already left remainCount, so nothing is paid twice: 3 moves left and
    // 2 bubbles flying make 1500 + 1000 points, besides the falls.
    int points = remainCount * kPointsPerMove;
    for (const TrackedRoutine& fall : std::exchange(dropRoutines, {})) {
        if (cutShort(fall)) points += fall.bubble->GetDropScore();
    }
    for (const TrackedRoutine& flight : std::exchange(clearRoutines, {})) {
        if (cutShort(flight)) points += kPointsPerMove;
    }
    AddScore(points);

    remainCount = 0;
    InitShooter();
    onClearRemainCount(0);
    EndGame();
}

void PuzzleCtrl::EndGame() {
    // Skip, the last bonus bubble and a clear with no moves left can all lead here; only the first
    // call reports. InitInfo resets the flag.
    if (std::exchange(hasEnded, true)) return;
    onPuzzleClear(scoreInfo);
}

void PuzzleCtrl::ExecuteFail() {
    HideGuide();
    if (remainCount > 0) return;
    Debugger::Log("Game Over !!!");
    SetState(GAMESTATE::OVER);
    Start(CoExecuteFail());
}

Routine PuzzleCtrl::CoExecuteFail() {
    co_await Seconds(0.5f);
    onPuzzleFail();
}

void PuzzleCtrl::ContinueGame() {
    SetState(GAMESTATE::PLAY);
    RestartPump();
}
