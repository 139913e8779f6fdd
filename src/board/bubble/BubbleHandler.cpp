// Binding a record, and the bubble's life in the pool and on a spinner board.
#include "board/bubble/BubbleHandler.h"

#include "board/grid/BubbleGrid.h"
#include "board/score/BubbleScore.h"
#include "play/PuzzleCtrl.h"
#include "services/diagnostics/Debugger.h"

namespace {

constexpr float kColliderRadius = 0.5f;
constexpr std::string_view kWallName = "mask";

}  // namespace

void BubbleHandler::SetData(const Data::Bubble& record, BubbleState hitState) {
    SetData(std::make_shared<Data::Bubble>(record), hitState);
}

void BubbleHandler::SetData(std::shared_ptr<Data::Bubble> record, BubbleState hitState) {
    Debugger::Assert(record != nullptr, "BubbleHandler _bubbleInfo != null");
    Debugger::Assert(!Owner().IsDoomed(), "bubble is null");
    if (const PuzzleCtrl* controller = Coordinate::Running()) isSpinner = controller->isSpinner;
    if (!record || Owner().IsDoomed()) return;

    parent = Owner().Parent();
    bubbleInfo = std::move(record);
    boundHandOut = HandOutCount();
    state = BubbleState::Stay;
    DoDataExchange();

    if (hitState == BubbleState::Copy) AnimationCopy();
    if (hitState == BubbleState::Wood) AnimationWood();
    if (hitState == BubbleState::Pinata) AnimationPinata();
}

void BubbleHandler::DoDataExchange() {
    InitBubble();
    StopTail();
    if (isSpinner) {
        isCenterBubble = false;
        collider->radius = kColliderRadius;
    }
    collider->SetEnabled(isSpinner);
    isReadyEffectOn = true;
    BuildLook();

    matchScore = BubbleScore::matchScore[Type()];
    dropScore = BubbleScore::dropScore[Type()];
    effectTime = 0;
    matchedColor = ColorCode::IsTwoColor(bubbleInfo->c) ? -1 : bubbleInfo->c;
}

void BubbleHandler::OnEnable() {
    isSpinner = false;
    // Being hidden cost it its look. One that comes fresh from the pool waits for its new record instead.
    const bool isShownAgain = bubbleInfo && State() == RECYCLE_STATE::OCCUPIED && boundHandOut == HandOutCount();
    if (!isShownAgain) return;

    isSpinner = Coordinate::IsSpinnerBoard();
    InitBubble();
    BuildLook();
    SetReadyEffect(isReadyEffectOn);
}

void BubbleHandler::OnDisable() {
    StopCloudWobble();
    for (Sprite* part : Sprites()) {
        // Each call walks all tweens, and a big match gives back a hundred bubbles in one frame.
        if (!part->Owner().IsActiveSelf()) continue;
        Tweens::Complete(*part);
        Tweens::Complete(part->Owner());
    }
    Tweens::Complete(Owner());
    ResetLook();
    StopTail();
}

// Keeps the bubble upright while the board turns under it. Bricks turn with the board.
void BubbleHandler::OnFrame() {
    if (!isSpinner || isCenterBubble || !bubbleInfo || Type() == BubbleType::Lego || objname == kShooter) return;
    const PuzzleCtrl* controller = Coordinate::Running();
    if (!controller) return;

    // The z of the turn's quaternion, used as degrees: never more than one off upright.
    const float turn = std::sin(Radians(controller->spinnerCenter->Rotation()) / 2);
    if (turn == prevAngle) return;
    prevAngle = turn;
    Owner().SetRotation(-turn);
}

// A bubble that the turning board swings into the wall is lost.
void BubbleHandler::OnContact(Collider& wall) {
    PuzzleCtrl* controller = Coordinate::Running();
    if (!controller || controller->State() != GAMESTATE::PLAY || wall.Owner().Name() != kWallName) return;
    if (objname != kOnBoard || isCenterBubble || state != BubbleState::Stay) return;
    if (controller->grid->Get(Cell()) != this) return;

    controller->DestroyByWall(Cell().x, Cell().y);
    controller->Drop2();
}

void BubbleHandler::Describe(ClassTable& table) const {
    TWRecycler::Describe(table);
    table.Property("state", &BubbleHandler::state)
        .Property("objname", &BubbleHandler::objname)
        .Property("matchScore", &BubbleHandler::matchScore)
        .Property("dropScore", &BubbleHandler::dropScore)
        .Property("matchedColor", &BubbleHandler::matchedColor)
        .Property("isCenterBubble", &BubbleHandler::isCenterBubble);
}
