// The questions about cells and about the whole board.
#include <algorithm>

#include "board/bubble/ColorDraws.h"
#include "board/grid/BubbleGrid.h"

namespace {

constexpr int kRowsInScreen = 12;
// How far from a spinner's centre a winged bubble prefers to land.
constexpr float kSpinnerReach = 5.0f;

// Works on its own copy of the list, so filtering a member such as cloudBubbles leaves the member
// unchanged. Null entries are dropped before the predicate, which needs a real bubble, is asked.
template <class Predicate>
BubbleList Where(BubbleList bubbles, Predicate isWanted) {
    std::erase_if(bubbles, [&](const BubbleHandler* bubble) { return !bubble || !isWanted(*bubble); });
    return bubbles;
}

BubbleList OfType(BubbleList bubbles, BubbleType type) {
    return Where(std::move(bubbles), [type](const BubbleHandler& bubble) { return bubble.Type() == type; });
}

BubbleList InState(BubbleList bubbles, BubbleState state) {
    return Where(std::move(bubbles), [state](const BubbleHandler& bubble) { return bubble.state == state; });
}

}  // namespace

// Odd rows are one cell shorter: with a RowWidth() of 11, row 2 has columns 0 to 10 and row 3 has
// 0 to 9.
bool BubbleGrid::IsValidPoint(int x, int y) const {
    return y >= 0 && y < Height() && x >= 0 && x < Coordinate::RowWidth() - y % 2;
}

// Keeps cells off the board away from the layer, which is why the public getters give null for
// them.
BubbleHandler* BubbleGrid::Lookup(const BubbleLayer& layer, Point cell) const {
    return IsValidPoint(cell.x, cell.y) ? layer.At(cell) : nullptr;
}

// Gaps higher up do not end the walk: with lastCols 20 and stopRow 0, an empty row 7 is passed
// over, while an empty row 20 ends it. A stopRow beyond lastCols moves that point down. The same
// lastCols serves all three layers.
BubbleList BubbleGrid::Scan(const BubbleLayer& layer, int firstRow, int stopRow) const {
    BubbleList bubbles;
    for (int y = std::max(firstRow, 0); y < layer.Rows(); ++y) {
        if (!layer.AppendRow(y, bubbles) && y >= std::max(lastCols, stopRow)) break;
    }
    return bubbles;
}

// Both ends are clamped, so a caller may pass a range that reaches past the board. Unlike Scan, it
// does not stop at an empty row, and a reversed range gives an empty list.
BubbleList BubbleGrid::Rows(int firstRow, int lastRow) const {
    BubbleList bubbles;
    for (int y = std::max(firstRow, 0); y <= std::min(lastRow, Height() - 1); ++y) grid.AppendRow(y, bubbles);
    return bubbles;
}

bool BubbleGrid::HasEmptyNeighbor(Point cell) const {
    return std::ranges::any_of(Coordinate::GetNeighborPoints(cell), [this](Point other) { return !grid.At(other); });
}

BubbleList BubbleGrid::GetNeighborBubbles(int x, int y) const {
    return IsValidPoint(x, y) ? BubblesAround({x, y}) : BubbleList();
}

BubbleList BubbleGrid::GetNeighborBubbles(const BubbleHandler* bubble) const {
    return GetNeighborBubbles(bubble->Cell().x, bubble->Cell().y);
}

BubbleList BubbleGrid::GetNeighborBubblesByState(int x, int y, BubbleState state) const {
    return InState(BubblesAround({x, y}), state);
}

// Get gives null for a neighbour that is off the board or empty, so the list holds no null
// entries.
BubbleList BubbleGrid::BubblesAround(Point center) const {
    const std::vector<Point> cells = Coordinate::GetNeighborPoints(center);
    BubbleList bubbles;
    bubbles.reserve(cells.size());
    for (const Point cell : cells) {
        if (BubbleHandler* bubble = Get(cell)) bubbles.emplace_back(bubble);
    }
    return bubbles;
}

bool BubbleGrid::TouchesSettledBubble(Point cell) const {
    return std::ranges::any_of(BubblesAround(cell), [](const BubbleHandler* other) { return other->IsSettled(); });
}

bool BubbleGrid::ContainPoint(const std::vector<Point>& cells, Point cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

int BubbleGrid::GetRemainCount() const {
    return static_cast<int>(Scan(grid).size());
}

int BubbleGrid::GetRemainColorBubbleCount() const {
    return static_cast<int>(std::ranges::count_if(Scan(grid), [](const BubbleHandler* bubble) {
        return BubbleTypes::IsColor(bubble->Type()) && bubble->IsSettled();
    }));
}

int BubbleGrid::GetHighY() const {
    BubbleList row;
    // lastCols does not shrink when rows empty, so the search starts there and climbs to the first
    // row still in use. Row 0 needs no test, because both outcomes return 0.
    for (int y = std::min(lastCols, Height()) - 1; y > 0; --y) {
        if (grid.AppendRow(y, row)) return y;
    }
    return 0;
}

std::vector<int> BubbleGrid::GetRemainColor(int calculateColorLineCount) const {
    std::vector<int> colors;
    const auto addColorsOf = [&](const BubbleList& bubbles) {
        for (const BubbleHandler* bubble : bubbles) {
            // A winged bubble that has lost its hold will be back.
            const BubbleHandler* cover = gridCover.At(bubble->Cell());
            const bool stays = bubble->IsSettled() || (cover && cover->Type() == BubbleType::Wing);
            if (!stays || !BubbleTypes::IsColor(bubble->Type())) continue;

            const int code = bubble->bubbleInfo->c;
            ColorDraws::AddOnce(colors, ColorCode::First(code));
            if (ColorCode::IsTwoColor(code)) ColorDraws::AddOnce(colors, ColorCode::Second(code));
        }
    };
    // With the lowest bubble in row 20 and a count of 5, rows 15 to 20 are read first, and rows 0
    // to 14 only if those gave no colour. When firstRow is 0 or less, Scan starts at the ceiling
    // and the second range is empty.
    const int firstRow = GetHighY() - calculateColorLineCount;
    addColorsOf(Scan(grid, firstRow));
    if (colors.empty()) addColorsOf(Rows(0, firstRow - 1));
    return colors;
}

BubbleList BubbleGrid::GetRemainBubbles(bool inScreen) const {
    // A lowest row of 30 gives 30 - 12 + 1 = 19, so rows 19 to 30 are read; Scan raises a negative
    // start to 0.
    return Scan(grid, inScreen ? GetHighY() - kRowsInScreen + 1 : 0);
}

BubbleList BubbleGrid::GetAllDropBubbles() {
    BubbleList bubbles = Scan(grid);
    for (BubbleHandler* bubble : bubbles) bubble->state = BubbleState::Drop;
    return bubbles;
}

bool BubbleGrid::IsRemainBubble(BubbleType type) const {
    return !GetBubbles(type, false).empty();
}

BubbleList BubbleGrid::GetBubbles(BubbleState state) const {
    return InState(Scan(grid), state);
}

BubbleList BubbleGrid::GetBubbles(BubbleType type, bool inScreen) const {
    return OfType(GetRemainBubbles(inScreen), type);
}

BubbleList BubbleGrid::GetSpecialBubbles() const {
    return Where(Scan(grid), [](const BubbleHandler& bubble) {
        using enum BubbleState;
        return bubble.state == Lightning || bubble.state == Bomb || bubble.state == Rocket;
    });
}

BubbleList BubbleGrid::GetDropBubbles(int parkingY) const {
    // With parkingY as the stop row, Scan crosses empty rows as far as parkingY even when that
    // lies below lastCols.
    return InState(Scan(grid, 0, parkingY), BubbleState::Drop);
}

BubbleList BubbleGrid::GetCovers(BubbleType type) const {
    return OfType(Scan(gridCover), type);
}

BubbleList BubbleGrid::GetCreators(BubbleType type) const {
    return OfType(Scan(gridCreator), type);
}

BubbleList BubbleGrid::GetEdgeBubbles() const {
    return Where(Scan(grid), [this](const BubbleHandler& bubble) { return HasEmptyNeighbor(bubble.Cell()); });
}

std::string BubbleGrid::GetGridInfo() const {
    std::string map;
    // Row lastCols is the first that has never held a bubble.
    for (int y = 0; y <= std::min(lastCols, Height() - 1); ++y) {
        // A bubble, a gap and a covered bubble side by side read "1,0,2,". A cover over an empty
        // main cell does not show.
        for (int x = 0; x < Width(); ++x) map += !grid.At({x, y}) ? "0," : gridCover.At({x, y}) ? "2," : "1,";
        map += '\n';
    }
    return map;
}

BubbleList BubbleGrid::GetBubbleOverDeadline(int deadline, int highY) const {
    return Rows(deadline, highY);
}

BubbleList BubbleGrid::GetCloudBubbles() const {
    return InState(cloudBubbles, BubbleState::Cloud);
}

BubbleList BubbleGrid::GetUnLinkCloud() const {
    return Where(cloudBubbles, [this](const BubbleHandler& cloud) { return !TouchesSettledBubble(cloud.Cell()); });
}

std::vector<Point> BubbleGrid::GetEdgeBubblePointsInScreen(bool ignoreDistance) const {
    const bool staysNearCenter = Coordinate::IsSpinnerBoard() && !ignoreDistance;
    const Vec3 center = Coordinate::PuzzleToWorld(Coordinate::spinnerPoint);
    // One row below the lowest bubble, where a new one can still hang. With that bubble in row 20,
    // the loop goes from row 21 up to row 10.
    const int lowestRow = GetHighY() + 1;

    std::vector<Point> cells;
    for (int y = lowestRow; y > lowestRow - kRowsInScreen && y >= 0; --y) {
        for (int x = 0; x < Coordinate::RowWidth() - y % 2; ++x) {
            if (staysNearCenter && glm::distance(Coordinate::PuzzleToWorld(x, y), center) > kSpinnerReach) continue;
            const BubbleHandler* occupant = grid.At({x, y});
            // A cell whose bubble is not settled counts as free.
            if (occupant && occupant->IsSettled()) continue;
            // Row 0 needs no neighbour to hold a bubble; a lower cell needs a settled one.
            if (y == 0 || TouchesSettledBubble({x, y})) cells.emplace_back(x, y);
        }
    }
    return cells;
}
