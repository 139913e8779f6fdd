/*
 * Readies the controller for an attempt at a level, be it the first or a retry. InitInfo stops
 * what is left of the last attempt, resets counters and gauges and places the nodes;
 * CoGenerateBoard fills the grid a frame later. OnBoardGenerated then loads the shooter and lets
 * CoBoardPosition slide everything into view. The turn loop starts with GoMatch, at once or, with
 * a rush bonus, at the end of CoVivraRush. During play BoardPosition uses the same slide to scroll
 * the board.
 */
#include "board/gauge/BubbleProgress.h"
#include "board/gauge/ComboProgress.h"
#include "core/pool/TWPool.h"
#include "meta/rush/VivraRush.h"
#include "play/PuzzleCtrl.h"
#include "playscene/hud/Mission.h"
#include "services/diagnostics/Debugger.h"
#include "ui/animation/ChangeShine.h"

namespace {

// The board and the shooter come up from this many rows below their places.
constexpr float kEntranceRows = 15;
constexpr float kScrollSpeed = 15;

}  // namespace

void PuzzleCtrl::LoadLevel(Data::LevelPtr level, bool isAddRocket) {
    Debugger::Assert(level != nullptr, "PuzzleCtrl _level != null");
    if (!level) return;
    Coordinate::PC = this;
    currentLevel = std::move(level);
    isSpinner = currentLevel->isSpinner;
    InitInfo(isAddRocket);
}

void PuzzleCtrl::InitInfo(bool isAddRocket) {
    // This comes first, since routines and tweens still running could change the values set below.
    StopLastAttempt();

    // A new object, not a cleared one: whoever received the last score through onPuzzleClear keeps
    // it unchanged.
    scoreInfo = std::make_shared<ScoreInfo>();
    scoreText->SetText(text::Grouped(scoreInfo->score));
    reflectCount = commonShootCount = moveCount = shooterBubbleCreateCount = tryCount = pendingMoveCount = 0;
    IsStart = true;
    remainCount = currentLevel->boardCondition.moveCount;
    hasBombBubble = hasRocketBubble = hasEnded = false;
    hasGrantedRocket = isAddRocket;

    goodjob1->SetActive(false);
    goodjob2->SetActive(false);
    addMove->SetActive(false);
    InitDailyChallenge();

    SetState(GAMESTATE::PENDING);
    ballChangeState = BallChangeState::None;
    bombComboProgress->InitGauge();
    rocketComboProgress->InitGauge();
    scoreProgress->Init(currentLevel->boardCondition.starScore);
    colorList.clear();
    SetShooterDirection({0, 1, 0}, {0, 0, 0});

    InitBoard();
    Start(CoGenerateBoard([this, isAddRocket] { OnBoardGenerated(isAddRocket); }));
}

// A retry can come in the middle of anything, so this does not rely on the bubbles' own reports to free them.
void PuzzleCtrl::StopLastAttempt() {
    StopAllRoutines();
    Tweens::Kill(TweenId());
    // A stopped routine never reaches the line in Track that removes its entry, so the lists are
    // emptied here.
    dropRoutines.clear();
    clearRoutines.clear();
    enabledPump = false;
    pump = nullptr;
    shooterState = ShooterState::None;
    isShotFlying = false;
    landedShotType.reset();
    prevShooterDirection = prev2ShooterDirection = Vec3(0);

    InitShooter();
    for (const Ref<Animator>& rocket : std::exchange(flyingRockets, {})) {
        if (rocket) TWPool::Abandon(rocket->Owner());
    }
    for (Node* bubble : TWPool::GetUsingItems("Bubble")) {
        // The pool lists the bubbles in use wherever they are; only those under this controller or
        // the board's centre belong to the attempt.
        if (!bubble->IsWithin(Owner()) && !bubble->IsWithin(*center)) continue;
        Tweens::Kill(*bubble);
        TWPool::Abandon(*bubble);
    }
}

void PuzzleCtrl::InitBoard() {
    rotateRoutine.Stop();
    Node& board = grid->Owner();
    // On a spinner level the board hangs under spinnerCenter and turns with it; otherwise it hangs
    // beside it, under the same parent.
    board.SetParent(isSpinner ? *spinnerCenter : *spinnerCenter->Parent());
    board.SetLocalRotation(0);
    if (isSpinner) {
        // The node stands at the pivot and the board at minus the pivot, which cancel out until
        // the node turns. With a pivot of (3, -4), a cell at (5, -4) stays at (5, -4) but circles
        // round (3, -4).
        const Vec3 pivot = Coordinate::PuzzleToWorld(Coordinate::spinnerPoint);
        center->SetLocalPosition({-kSpinnerShift * Coordinate::sizeX, kSpinnerShift * Coordinate::sizeY, 0});
        spinnerCenter->SetLocalPosition(pivot);
        spinnerCenter->SetLocalRotation(0);
        board.SetLocalPosition(-pivot);
    } else {
        center->SetLocalPosition(Vec3(0));
        board.SetLocalPosition(Vec3(0));
    }

    // The start of the entrance; RaiseShooterBoard covers the same number of rows upwards.
    for (Node* node : {shooterBoard.Get(), addMove.Get()}) {
        node->SetPosition({node->Position().x, minY - kEntranceRows * Coordinate::sizeY, node->Position().z});
    }
}

void PuzzleCtrl::InitClearBubbles() {
    for (const auto& bubble : std::exchange(clearBubbles, {})) GiveBack(bubble);
}

// The frame in between lets the pool take the last board back, so that the new one is built from the same bubbles.
Routine PuzzleCtrl::CoGenerateBoard(Callback callback) {
    InitClearBubbles();
    grid->Init();
    co_await NextFrame();
    GenerateBoard();
    callback();
}

void PuzzleCtrl::GenerateBoard() {
    const auto create = [this](const std::vector<Data::Bubble>& records, int z) {
        for (const Data::Bubble& record : records) grid->Create(record, currentLevel->boardCondition.color, false, z);
    };
    create(currentLevel->bubbles, BubbleGrid::kMainZ);
    create(currentLevel->covers, BubbleGrid::kCoverZ);
    create(currentLevel->creators, BubbleGrid::kCreatorZ);
}

void PuzzleCtrl::OnBoardGenerated(bool isAddRocket) {
    const bool hasNoCount = isSpinner && currentLevel->rubberDuckCount != 0;
    missionCtrl->Init(currentLevel, hasNoCount ? -1 : grid->GetRemainColorBubbleCount());
    btnCancel->SetActive(false);
    itemForm->SetActive(true);
    GenerateShooter(true, true);
    if (isAddRocket) BallRocket(false, true);

    const VivraRush& rush = VivraRush::Instance();
    const bool hasRushBonus = rush.IsUnderWay() && rush.medalCount != 0 && !currentLevel->record().isClear;
    if (hasRushBonus) rush.SaveData();
    Start(CoBoardPosition(IsStart, {}, hasRushBonus));
    // With the bonus, the turn loop starts when that has been handed over.
    if (!hasRushBonus) GoMatch();
}

void PuzzleCtrl::BoardPosition(bool isStart, ReturnTime returnTime) {
    Start(CoBoardPosition(isStart, std::move(returnTime), false));
}

Vec3 PuzzleCtrl::BoardTarget(int lowestRow) const {
    constexpr int kLastUnscrolledRow = 8;
    constexpr float kRowsInView = 8.1f;
    // The same place that InitBoard gives a spinner board, so that it still turns about its pivot.
    if (isSpinner) return -Coordinate::PuzzleToWorld(Coordinate::spinnerPoint);
    if (lowestRow <= kLastUnscrolledRow) return Vec3(0);
    // A lowest row of 12 lifts the board by 12 - 8.1 = 3.9 rows, less invisiableAreaY.
    return {0, (static_cast<float>(lowestRow) - kRowsInView) * Coordinate::sizeY - invisiableAreaY, 0};
}

Routine PuzzleCtrl::CoBoardPosition(bool isStart, ReturnTime returnTime, bool vivraRush) {
    // A long scroll lets the game go on a little before it ends.
    constexpr float kLongScroll = 1;
    constexpr float kHeadStart = 0.5f;

    testTime = 0;
    if (isStart) shooterState = ShooterState::None;

    Node& board = grid->Owner();
    const int lowestRow = grid->GetHighY();
    const Vec3 target = BoardTarget(lowestRow);
    // A spinner board does not scroll. Already at its target, it has no way to go unless the
    // entrance lowers it below.
    if (isSpinner) board.SetLocalPosition(target);
    grid->SetCopyShine(lowestRow);
    // The target is worked out before this, from the grid alone, so lowering the board only
    // lengthens the slide.
    if (isStart) board.SetLocalY(board.LocalPosition().y - kEntranceRows * Coordinate::sizeY);

    const float duration = glm::distance(board.LocalPosition(), target) / kScrollSpeed;
    if (isStart) RaiseShooterBoard(duration);
    board.Tween().LocalPosition(target, duration).Id(TweenId()).OnComplete([this, isStart] {
        if (!isStart) ExternalSetShooterState(ShooterState::Stay);
    });
    // A way of 30 units takes 2 seconds and is waited on for 1.5; one of 9 takes 0.6 and is waited
    // out in full. After a long scroll the lines below therefore run while the board still moves,
    // but ShooterState::Stay comes only when the tween completes.
    co_await Seconds(duration > kLongScroll ? duration - kHeadStart : duration);

    Time::SetScale(1);
    if (isStart) onPuzzleReady();
    IsStart = false;
    // The entrance passes an empty callback.
    if (returnTime) returnTime(0);
    changeShine->StartAnimation();
    onItemReset();

    if (!vivraRush) co_return;
    // InitInfo left the state at PENDING, so the grants hold back until play has begun.
    co_await Until([this] { return state == GAMESTATE::PLAY; });
    Start("CoVivraRush", CoVivraRush());
}

void PuzzleCtrl::RaiseShooterBoard(float seconds) {
    // InitBoard put the node 15 rows below minY, so it comes to rest at minY. addMove takes that
    // height at once, being hidden until CoAddMoveEffect shows it.
    const Vec3 target = shooterBoard->Position() + Vec3(0, kEntranceRows * Coordinate::sizeY, 0);
    addMove->SetPosition({addMove->Position().x, target.y, addMove->Position().z});
    shooterBoard->Tween().Position(target, seconds).Id(TweenId()).OnComplete([this] {
        // The mother duck steps off the pivot, so that she stays upright while her board turns.
        BubbleHandler* motherDuck = isSpinner ? grid->Get(Coordinate::spinnerPoint) : nullptr;
        if (!motherDuck) return;
        motherDuck->Owner().SetParent(spinnerCenter->Parent());
        motherDuck->Owner().SetLocalPosition(spinnerCenter->LocalPosition() + Vec3(0, 0, -2));
    });
}
