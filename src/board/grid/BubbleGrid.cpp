// Building the board, and filling and emptying its cells.
#include "board/grid/BubbleGrid.h"

#include <algorithm>

#include "board/bubble/ColorDraws.h"
#include "core/pool/TWPool.h"
#include "play/PuzzleCtrl.h"
#include "services/diagnostics/Debugger.h"

namespace {

constexpr int kInitialRows = 100;
constexpr int kRowsPerGrowth = 50;
// A spinner level is drawn on an ordinary board, which sits this many cells inside the wider one.
constexpr int kSpinnerMargin = 4;
constexpr int kShiningRows = 10;

// Settles what a level record leaves open.
Data::Bubble Resolve(Data::Bubble record, std::vector<int> colors, bool isEvent) {
    // The event type is set first, so a Fusion or Morph record becomes Event and misses its
    // special draw; an open colour is still drawn.
    if (isEvent) record.t = TypeCode(BubbleType::Event);
    const BubbleType type = TypeFromCode(record.t);
    if (type == BubbleType::Fusion) {
        record.c = ColorDraws::Pair(std::move(colors));
        record.t = TypeCode(BubbleType::Normal);
    } else if (type == BubbleType::Morph || record.c == ColorCode::kAny) {
        record.c = type == BubbleType::RubberDuck ? ColorDraws::Duck(std::move(colors)) : ColorDraws::One(colors);
    }
    return record;
}

void NameForCell(BubbleHandler& bubble, Point cell) {
    bubble.Owner().SetName("bubble" + cell.ToString());
    bubble.objname = BubbleHandler::kOnBoard;
}

void ReportOutside(Point cell) {
    Debugger::Assert(false, "bubble is outside the board - " + cell.ToString());
}

Vec3 PositionIn(Point cell, int z) {
    return Coordinate::PuzzleToWorld(cell) + Vec3(0, 0, z);
}

}  // namespace

void BubbleGrid::Init() {
    for (BubbleLayer* layer : {&grid, &gridCover, &gridCreator}) {
        // The old bubbles go back to the pool before their layer is replaced, as the layer holds
        // the references that find them.
        for (BubbleHandler* bubble : layer->Cells()) {
            if (bubble) TWPool::Abandon(bubble->Owner());
        }
        *layer = BubbleLayer(Coordinate::gridWidth, kInitialRows);
    }
    // The ghost held aside has lost its cell to another bubble, so the loop above does not meet
    // it.
    if (remainGhostBubble) TWPool::Abandon(remainGhostBubble->Owner());
    remainGhostBubble = nullptr;
    for (BubbleList* list : {&cloudBubbles, &ghostBubbles, &frogBubbles, &spikeBubbles}) list->clear();
    lastCols = 0;
}

BubbleHandler* BubbleGrid::Create(const Data::Bubble& record, const std::vector<int>& colors, bool isEvent, int z) {
    const int margin = Coordinate::IsSpinnerBoard() ? kSpinnerMargin : 0;
    const Point cell{record.x + margin, record.y + margin};
    // Growing comes before the check because IsValidPoint tests against Height(). A row that is
    // merely too low gets room; a negative row or a bad column is refused.
    GrowToHold(cell.y);
    if (!IsValidPoint(cell.x, cell.y)) {
        ReportOutside(cell);
        return nullptr;
    }
    lastCols = std::max(lastCols, cell.y + 1);

    // The record is rebuilt with the shifted cell, so the bubble's data holds board coordinates:
    // on a spinner board, level cell (2, 1) becomes (6, 5).
    const Data::Bubble resolved = Resolve({.x = cell.x, .y = cell.y, .c = record.c, .t = record.t}, colors, isEvent);
    BubbleHandler& bubble = *TWPool::GetItem<BubbleHandler>("Bubble", &Owner());
    bubble.Owner().SetLocalPosition(PositionIn(cell, z));
    bubble.Owner().SetLocalScale(Vec3(Coordinate::sizeX));
    NameForCell(bubble, cell);
    bubble.SetData(resolved, BubbleState::Stay);
    Enlist(bubble);

    BubbleLayer& layer = z == kCreatorZ ? gridCreator : z == kCoverZ ? gridCover : grid;
    layer.Put(cell, &bubble);
    if (&layer != &grid) bubble.collider->SetEnabled(false);
    return &bubble;
}

void BubbleGrid::Set(Point cell, BubbleHandler* bubble) {
    GrowToHold(cell.y);
    BubbleHandler* occupant = grid.At(cell);
    // The test against `bubble` keeps a ghost that is set into its own cell from being held aside.
    if (occupant && occupant != bubble && occupant->Type() == BubbleType::GhostDisable) {
        SetRemainGhost();  // Only one can be held aside.
        remainGhostBubble = occupant;
    }
    Place(grid, cell, kMainZ, *bubble);
    lastCols = std::max(lastCols, cell.y + 1);
}

void BubbleGrid::SetCover(Point cell, BubbleHandler* bubble) {
    Place(gridCover, cell, kCoverZ, *bubble);
}

void BubbleGrid::Place(BubbleLayer& layer, Point cell, int z, BubbleHandler& bubble) {
    if (!layer.Contains(cell)) ReportOutside(cell);
    bubble.Owner().SetParent(Owner());
    bubble.Owner().SetLocalPosition(PositionIn(cell, z));
    bubble.bubbleInfo->x = cell.x;
    bubble.bubbleInfo->y = cell.y;
    bubble.state = BubbleState::Stay;
    NameForCell(bubble, cell);
    layer.Put(cell, &bubble);
    // A winged ghost or sleepy spike left its list together with its old cell.
    Enlist(bubble);
}

// Grows all three layers together, since Height() reads the main layer alone and stands for the
// others too. From 100 rows, row 120 leads to 150 and row 210 to 250; a negative row changes
// nothing.
void BubbleGrid::GrowToHold(int row) {
    while (row >= Height()) {
        const int rows = Height() + kRowsPerGrowth;
        for (BubbleLayer* layer : {&grid, &gridCover, &gridCreator}) layer->SetRows(rows);
    }
}

void BubbleGrid::Destroy(int x, int y, bool isDrop) {
    BubbleHandler* bubble = grid.At({x, y});
    if (!bubble) return;
    if (!isDrop && !IsMatchableWithoutColor(bubble->Type())) PuzzleCtrl::CountBubbleChallenge(*bubble);
    Delist(*bubble);
    grid.Put({x, y}, nullptr);
}

void BubbleGrid::DestroyCover(int x, int y) {
    if (BubbleHandler* cover = gridCover.At({x, y})) Delist(*cover);
    gridCover.Put({x, y}, nullptr);
}

void BubbleGrid::DestroyCreator(int x, int y) {
    gridCreator.Put({x, y}, nullptr);
}

void BubbleGrid::SetRemainGhost() {
    // Clearing the reference first makes a repeated call do nothing.
    BubbleHandler* ghost = std::exchange(remainGhostBubble, nullptr);
    if (!ghost) return;
    if (grid.At(ghost->Cell())) {
        // The ghost leaves its side list before it goes to the pool, so ghostBubbles does not keep
        // a bubble that may be reused.
        RemoveGhost(ghost);
        TWPool::Abandon(ghost->Owner());
    } else {
        // Only the cell entry needs restoring: Set changed neither the ghost's position nor its
        // place in ghostBubbles.
        grid.Put(ghost->Cell(), ghost);
    }
}

// Set and Destroy leave the colliders as they are, so the result holds only until the main layer
// changes.
void BubbleGrid::SetCollider() {
    for (BubbleHandler* bubble : Scan(grid)) bubble->collider->SetEnabled(HasEmptyNeighbor(bubble->Cell()));
}

void BubbleGrid::SetCopyShine(int row) {
    // Row 24 gives rows 15 to 24; near the ceiling, Rows cuts the range off at row 0.
    for (BubbleHandler* bubble : Rows(row - kShiningRows + 1, row)) {
        if (bubble->Type() == BubbleType::Copy) bubble->SetCopyShine();
    }
}

// A bubble that changes between two types sharing a list, such as GhostEnable and GhostDisable,
// needs no new entry.
BubbleList* BubbleGrid::SideListOf(BubbleType type) {
    using enum BubbleType;
    switch (type) {
        case Cloud:
        case Rope: return &cloudBubbles;
        case FrogOpen:
        case FrogClose: return &frogBubbles;
        case GhostEnable:
        case GhostDisable: return &ghostBubbles;
        case SpikeEnable:
        case SpikeDisable: return &spikeBubbles;
        default: return nullptr;
    }
}

void BubbleGrid::Enlist(BubbleHandler& bubble) {
    BubbleList* list = SideListOf(bubble.Type());
    // Set may receive a bubble that is still listed, so the search prevents a second entry.
    if (list && std::find(list->begin(), list->end(), &bubble) == list->end()) list->emplace_back(bubble);
}

// Finds the list by the current type, so it must run before the bubble takes a type that belongs
// to another list or to none.
void BubbleGrid::Delist(BubbleHandler& bubble) {
    if (BubbleList* list = SideListOf(bubble.Type())) std::erase(*list, &bubble);
}

void BubbleGrid::Describe(ClassTable& table) const {
    table.Property("width", &BubbleGrid::Width)
        .Property("height", &BubbleGrid::Height)
        .Property("lastCols", &BubbleGrid::lastCols)
        .Method("GetRemainCount", &BubbleGrid::GetRemainCount)
        .Method("GetGridInfo", &BubbleGrid::GetGridInfo);
}
