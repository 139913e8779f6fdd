/*
 * Changes the board outside the flight of a shot: bubbles that alter themselves, clouds that
 * vanish, creators that cover cells and wander, and cells cleared by the wall. The steps start
 * their animations and return at once; those with a returnTime report through it how long the
 * animations take, so the caller can wait. Bubbles that vanish leave the grid first and are handed
 * back by the callbacks of their animations, so the grid is already up to date while they can
 * still be seen.
 */
#include "play/PuzzleCtrl.h"
#include "play/rules/Lists.h"
#include "playscene/hud/Mission.h"

namespace {

constexpr float kChangeTime = 0.3f;

void Report(const PuzzleCtrl::ReturnTime& returnTime, const BubbleList& animated, float seconds) {
    // An empty list reports 0, so a turn does not wait for a change that no bubble makes. The
    // callback itself is optional.
    if (returnTime) returnTime(animated.empty() ? 0 : seconds);
}

}  // namespace

void PuzzleCtrl::ChangeEach(const BubbleList& bubbles, const std::function<Routine(BubbleHandler&)>& change,
                            const ReturnTime& returnTime) {
    for (BubbleHandler* bubble : bubbles) {
        if (bubble) Start(change(*bubble));
    }
    Report(returnTime, bubbles, kChangeTime);
}

void PuzzleCtrl::ChangeMorphBubble(const ReturnTime& returnTime) {
    // Runs once for each bubble, so every morph draws a colour of its own.
    const auto change = [this](BubbleHandler& morph) { return morph.CoChangeMorphBubble(0, RandomLevelColor()); };
    ChangeEach(grid->GetBubbles(BubbleType::Morph, true), change, returnTime);
}

void PuzzleCtrl::ChangeGhostBubble(const ReturnTime& returnTime) {
    ChangeEach(grid->GetGhostBubbles(), [](BubbleHandler& ghost) { return ghost.CoChangeGhostBubble(0); }, returnTime);
}

void PuzzleCtrl::ChangeFrogBubble(const ReturnTime& returnTime) {
    ChangeEach(grid->GetFrogBubbles(), [](BubbleHandler& frog) { return frog.CoChangeFrogBubble(0); }, returnTime);
}

void PuzzleCtrl::ChangePlusMinusBubble(const ReturnTime& returnTime) {
    BubbleList bubbles = grid->GetBubbles(BubbleType::PlusTurn, false);
    // Both kinds go into one list so that returnTime is called once and not twice.
    std::ranges::copy(grid->GetBubbles(BubbleType::MinusTurn, false), std::back_inserter(bubbles));
    ChangeEach(bubbles, [](BubbleHandler& bubble) { return bubble.CoChangePlusMinusBubble(0); }, returnTime);
}

void PuzzleCtrl::ChangeSpikeBubble(const ReturnTime& returnTime) {
    const auto change = [](BubbleHandler& spike) { return spike.CoChangeSpikeBubble(0); };
    ChangeEach(grid->GetChangeSpikeBubbles(), change, returnTime);
}

void PuzzleCtrl::SetRemainCloudState() {
    SetState({grid->GetUnLinkCloud()}, BubbleState::Cloud);
}

void PuzzleCtrl::SetCloudState() {
    // A lost shot has left no bubble whose neighbours could be touched.
    if (!moveShooter) return;
    for (BubbleHandler* neighbor : grid->GetNeighborBubbles(moveShooter)) {
        if (neighbor->Type() == BubbleType::Cloud) neighbor->state = BubbleState::Cloud;
    }
}

// A rope takes its bubble with it, and a cloud whatever sits on it.
void PuzzleCtrl::CloudBubble(const ReturnTime& returnTime) {
    constexpr float kVanishTime = 0.5f;

    const BubbleList entries = grid->GetCloudBubbles();
    for (BubbleHandler* entry : entries) {
        const Point cell = entry->Cell();
        entry->effectTime = 0;
        // The layers must be collected before EmptyCell, after which the grid no longer knows
        // them. Some may be null.
        const BubbleList layers{grid->Get(cell), grid->GetCover(cell), grid->GetCreator(cell)};
        EmptyCell(cell, false);
        for (BubbleHandler* bubble : layers) {
            if (!bubble) continue;
            if (bubble->Type() == BubbleType::RubberDuck) missionCtrl->SetMission(*bubble);
            Start(
                bubble->CoAnimationCloud(0, cell, 1, true, ScoreAndGiveBack(*bubble, "CoCloudBubble handler == null")));
        }
    }
    Report(returnTime, entries, kVanishTime);
}

void PuzzleCtrl::CreateBubble(BubbleType fromType, BubbleType toType, const ReturnTime& returnTime) {
    // Creators further up than this from the lowest row are out of sight, and rest.
    constexpr int kActiveRows = 10;

    // Taken before anything moves, so a creator that MoveCreator makes in a new cell does not act
    // a second time in this round.
    const BubbleList creators = grid->GetCreators(fromType);
    // With GetHighY() at 24 the limit is 14: creators in row 14 and beyond act, one in row 13
    // rests.
    const int highestActiveRow = grid->GetHighY() - kActiveRows;
    for (BubbleHandler* creator : creators) {
        const Point cell = creator->Cell();
        if (cell.y < highestActiveRow) continue;
        // A cell that still has its cover gets no second one, but its creator may move on all the
        // same.
        if (!grid->GetCover(cell)) {
            if (BubbleHandler* cover = CreateAt(cell, toType, BubbleGrid::kCoverZ))
                cover->AnimationCreateCover(toType, {});
        }
        if (const BubbleHandler* target = ChooseCreatorTarget(*creator)) MoveCreator(*creator, *target, fromType);
    }
    Report(returnTime, creators, kChangeTime);
}

// A neighbour without a creator, by preference one that can still be covered and popped.
BubbleHandler* PuzzleCtrl::ChooseCreatorTarget(const BubbleHandler& creator) const {
    BubbleList secondBest;
    // Each pass takes a random neighbour out of the list, so the order is random and the loop
    // ends. The first good one wins at once; the others are kept in case none is found. Null means
    // that every neighbour has a creator, or that there are none, and the creator stays.
    for (BubbleList neighbors = grid->GetNeighborBubbles(&creator); !neighbors.empty();) {
        BubbleHandler* neighbor = TakeRandomEntry(neighbors);
        if (grid->GetCreator(neighbor->Cell())) continue;
        if (!grid->GetCover(neighbor->Cell()) && IsDestroyType(neighbor->Type())) return neighbor;
        secondBest.push_back(neighbor);
    }
    return secondBest.empty() ? nullptr : RandomEntry(secondBest).Get();
}

// The creator is not moved but replaced: the old bubble is given back and a new one made in the
// target cell, then shown gliding over from the old place. Its starting point therefore has to be
// read before the old bubble goes.
void PuzzleCtrl::MoveCreator(BubbleHandler& fromBubble, const BubbleHandler& toBubble, BubbleType fromType) {
    const Vec3 start = fromBubble.Owner().Position() + Vec3(0, 0, -10);
    grid->DestroyCreator(fromBubble.Cell().x, fromBubble.Cell().y);
    GiveBack(&fromBubble);

    BubbleHandler* creator = CreateAt(toBubble.Cell(), fromType, BubbleGrid::kCreatorZ);
    if (!creator) return;
    Node& node = creator->Owner();
    // The goal is the node's own place in its new cell, so it must be read before the next line
    // puts the node back at the start.
    node.Tween().LocalPosition(node.LocalPosition(), kChangeTime);
    node.SetPosition(start);
    Start(creator->CoAnimationMoveCreator(kChangeTime));
}

BubbleHandler* PuzzleCtrl::CreateAt(Point cell, BubbleType type, int z) {
    // The grid takes level coordinates, which it shifts on a spinner board.
    const int shift = isSpinner ? kSpinnerShift : 0;
    return grid->Create({.x = cell.x - shift, .y = cell.y - shift, .t = TypeCode(type)},
                        currentLevel->boardCondition.color, false, z);
}

// Clears all three layers of a cell but gives no bubble back. Callers fetch the bubbles beforehand
// and hand them to an animation that does.
void PuzzleCtrl::EmptyCell(Point cell, bool isDrop) {
    // A shot that goes before its match has been worked out is a lost shot.
    if (grid->Get(cell) == moveShooter) moveShooter = nullptr;
    grid->Destroy(cell.x, cell.y, isDrop);
    grid->DestroyCover(cell.x, cell.y);
    grid->DestroyCreator(cell.x, cell.y);
}

void PuzzleCtrl::DestroyByWall(int x, int y) {
    const BubbleList layers{grid->Get(x, y), grid->GetCover(x, y), grid->GetCreator(x, y)};
    // The bubble in the cell decides: without one, a cover or creator there is left alone.
    if (!layers.front()) return;
    // Read while the bubble is still in its cell; the layers above it burst in the same colour.
    const int color = ColorCode::First(layers.front()->bubbleInfo->c);
    EmptyCell({x, y}, false);
    for (BubbleHandler* bubble : layers) {
        if (bubble) Start(bubble->CoAnimationMatch(BubbleType::Normal, 0, 0, false, color, OnlyGiveBack(*bubble)));
    }
}
