/*
 * Holds the controller's frame step and the small helpers for states, scores and pooled bubbles.
 * Once a level is loaded, each frame grants waiting moves, checks for a clear and then fires,
 * parks or aims according to shooterState. The phases of a turn are reached through pump, which
 * the frame step redirects only when the board is cleared between turns.
 */
#include "play/PuzzleCtrl.h"

#include <fmt/format.h>

#include "board/gauge/BubbleProgress.h"
#include "core/pool/TWPool.h"
#include "play/rules/Lists.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "services/diagnostics/Debugger.h"
#include "ui/scene/Scene.h"

void PuzzleCtrl::Describe(ClassTable& table) const {
    table.Property("State", &PuzzleCtrl::State)
        .Property("RemainCount", &PuzzleCtrl::RemainCount)
        .Property("MoveCount", &PuzzleCtrl::MoveCount);
}

void PuzzleCtrl::SetState(GAMESTATE value) {
    if (value == state) return;
    Debugger::Log(fmt::format("STATE CHANGED : {} => {}", ToString(state), ToString(value)));
    state = value;
}

void PuzzleCtrl::ExternalSetShooterState(ShooterState value) {
    using enum ShooterState;
    // None covers both the flight and the turn phases, so isShotFlying is needed to tell them
    // apart. Only Stay and a None without a flight let the change through.
    if (shooterState == Wait || shooterState == Move || shooterState == Park || isShotFlying) return;
    shooterState = value;
}

void PuzzleCtrl::OnFrame() {
    testTime += Time::Delta();
    if (!currentLevel) return;
    // The count is zeroed before AddMove runs, so moves that are postponed again during the call
    // are not lost.
    if (pendingMoveCount != 0 && IsShooterReady()) AddMove(std::exchange(pendingMoveCount, 0));

    // On a pop-all level the test also keeps the goal's count current.
    const bool isCleared = IsClear(false);
    // The wall can take a spinner's last bubble between two turns, when no phase would notice.
    if (isCleared && state == GAMESTATE::PLAY && IsShooterReady()) pump = &GamePump::GetNextPhaseOfEnd();

    if (shooterState == ShooterState::Move) {
        if (shooter) Shoot();
    } else if (shooterState == ShooterState::Park) {
        // Aiming needs a move left, no curtain, a queue at rest and an uncleared board. The shot
        // and its parking above go ahead regardless of these.
        Park();
    } else if (remainCount != 0 && !playCurtain->IsActive() && ballChangeState == BallChangeState::None && !isCleared) {
        RunShooter();
    }
}

void PuzzleCtrl::RunShooter() {
    if (IsShooterReady() && shooter) {
        // The rest time grows only while the aim equals the previous one, and is counted before
        // this frame's touch is handled.
        if (shooterDirection == prevShooterDirection) touchTime += Time::Delta();
        MouseTouch();
        SetShine();
    } else if (shooterState == ShooterState::None && state == GAMESTATE::PENDING && Input::WasPressed()) {
        MoveFast();
    }
}

std::vector<Node*> PuzzleCtrl::GetGridPointsObject(const std::vector<Point>& cells) const {
    std::vector<Node*> nodes;
    for (const Point cell : cells) {
        // Empty cells are skipped, so the result can be shorter than `cells` and its indices need
        // not match.
        if (BubbleHandler* bubble = cell == kOffBoard ? shooter.Get() : grid->Get(cell)) {
            nodes.push_back(&bubble->Owner());
        }
    }
    return nodes;
}

bool PuzzleCtrl::IsAroundMatchBubble(BubbleType type) {
    using enum BubbleType;
    return BubbleTypes::IsAnyOf(type, Spike, Wood, Beachball, Pinata, SpikeEnable);
}

bool PuzzleCtrl::IsItemBubble(BubbleType type) {
    return IsChargingBubble(type) || IsLightningBubble(type) || IsRainbowBubble(type);
}

void PuzzleCtrl::AddScore(int points) {
    scoreInfo->score += points;
    scoreText->SetText(text::Grouped(scoreInfo->score));
    scoreProgress->SetProgress(*scoreInfo);
}

void PuzzleCtrl::RaiseMoveEvents() {
    onRemainCount(remainCount);
    onMoveLeft(remainCount);
}

void PuzzleCtrl::ShowTutorial(TutorialStep step) {
    Scene::SendMessage<PlaySceneHandler>("ShowTutorial", static_cast<int>(step));
}

int PuzzleCtrl::RandomLevelColor() const {
    const std::vector<int>& colors = currentLevel->boardCondition.color;
    // A level without listed colours falls back to colour 0.
    return colors.empty() ? 0 : RandomEntry(colors);
}

BubbleHandler& PuzzleCtrl::TakeBubble(Node& parent, const char* role, const Data::Bubble& record, Vec3 position) {
    const Ref bubble = TWPool::GetItem<BubbleHandler>("Bubble", &parent);
    bubble->Owner().SetName(role);
    bubble->objname = role;
    bubble->Owner().SetPosition(position);
    // A pooled bubble may still carry the scale of its last use, for instance that of a smaller
    // queue slot.
    bubble->Owner().SetLocalScale(Vec3(Coordinate::sizeX));
    bubble->SetData(record, BubbleState::Stay);
    return *bubble;
}

// Accepts null, which lets the reports below pass on a lease whose bubble is gone.
void PuzzleCtrl::GiveBack(BubbleHandler* bubble) {
    if (bubble) TWPool::Abandon(bubble->Owner());
}

BubbleHandler::ReturnPoint PuzzleCtrl::OnlyGiveBack(BubbleHandler& bubble, const char* missingMessage) {
    return [lease = Lease(bubble), missingMessage](BubbleHandler* reported, int) {
        if (missingMessage) Debugger::Assert(reported != nullptr, missingMessage);
        // Uses the lease and not `reported`, since the pool may have handed the same bubble to a
        // new user before the report arrives.
        GiveBack(lease);
    };
}

BubbleHandler::ReturnPoint PuzzleCtrl::ScoreAndGiveBack(BubbleHandler& bubble, const char* missingMessage) {
    return [this, giveBack = OnlyGiveBack(bubble, missingMessage)](BubbleHandler* reported, int points) {
        // IsAllBubbleStable waits for this list to empty, so each reported bubble has to leave it.
        // The points count even when the lease no longer holds the bubble.
        std::erase(scoreInfo->matchBubbles, reported);
        AddScore(points);
        giveBack(reported, points);
    };
}
