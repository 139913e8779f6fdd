/*
 * Forecasts a shot on a private copy of the board. The constructor copies the settled bubbles into
 * one flat array of cells, and Land works on that array in stages: it marks as gone what the match
 * or blast takes, then what reacts to a touch, and only then spreads out from the surviving
 * anchors. A full cell that is neither gone nor reached has dropped. The marks are locals of Land,
 * so one forecast can be asked about many landings in turn.
 */
#include "ShotForecast.h"

#include <algorithm>

#include "board/bubble/BubbleColor.h"

namespace {

// A landed shot may stand one row below the lowest bubble.
constexpr int kRowsBelow = 2;
constexpr int kBlastRings = 2;

// Needs no colour to match and can be destroyed; Land uses up such a neighbour whatever the shot's
// colour.
bool ReactsToAnyShot(BubbleType type) {
    return BubbleTypes::IsMatchableWithoutColor(type) && BubbleTypes::IsDestroy(type);
}

}  // namespace

ShotForecast::ShotForecast(const BubbleGrid& grid, bool isSpinner)
    : rows(grid.GetLastCols() + kRowsBelow), columns(Coordinate::RowWidth()) {
    // Sized here and not in the initialiser list: cells is declared before rows and columns, so it
    // is initialised before they have their values.
    cells.resize(static_cast<std::size_t>(rows * columns));
    for (int y = 0; y < grid.GetLastCols(); ++y) {
        for (int x = 0; x < columns; ++x) {
            const BubbleHandler* bubble = grid.Get(x, y);
            // A bubble that has not settled leaves its cell empty, so the forecast neither pops it
            // nor lets it hold anything.
            if (!bubble || !bubble->IsSettled()) continue;
            Cell& cell = cells[Index({x, y})];
            cell.isFull = true;
            cell.type = bubble->Type();
            cell.color = bubble->bubbleInfo->c;
            const BubbleHandler* cover = grid.GetCover(x, y);
            cell.isShielded = cover && !BubbleTypes::IsDestroy(cover->Type());
            const bool isRope = cover && cover->Type() == BubbleType::Rope;
            // Row 0 holds its bubbles only on a board without a spinner. A rope cover, a Cloud or
            // a Spinner holds in whatever row it stands.
            cell.isAnchor =
                (y == 0 && !isSpinner) || isRope || cell.type == BubbleType::Cloud || cell.type == BubbleType::Spinner;
        }
    }
}

bool ShotForecast::IsInside(Point cell) const {
    // Odd rows are one cell shorter: with 11 columns, row 1 ends at x = 9. The array still keeps
    // that last slot, so that Index stays a plain product.
    return cell.y >= 0 && cell.y < rows && cell.x >= 0 && cell.x < columns - cell.y % 2;
}

std::vector<Point> ShotForecast::Neighbours(Point cell) const {
    std::vector<Point> inside = Coordinate::GetNeighborPoints(cell);
    std::erase_if(inside, [this](Point p) { return !IsInside(p); });
    return inside;
}

bool ShotForecast::Carries(const Cell& cell, int color) const {
    if (!cell.isFull || cell.isShielded) return false;
    if (!BubbleTypes::IsColor(cell.type) || !BubbleTypes::IsDestroy(cell.type)) return false;
    return cell.type == BubbleType::Normal ? ColorCode::Has(cell.color, color) : cell.color == color;
}

std::vector<Point> ShotForecast::Flood(Point from, int color) const {
    // The group is queue and result in one: the loop reads on while push_back extends it. The
    // first cell is not tested for colour, as the shot's landing cell is still empty in the copy,
    // so the result is never empty.
    std::vector<Point> group{from};
    std::vector<bool> seen(cells.size());
    seen[static_cast<std::size_t>(Index(from))] = true;
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const Point next : Neighbours(group[i])) {
            const auto index = static_cast<std::size_t>(Index(next));
            if (seen[index] || !Carries(cells[index], color)) continue;
            seen[index] = true;
            group.push_back(next);
        }
    }
    return group;
}

int ShotForecast::DuckCount() const {
    return static_cast<int>(std::ranges::count_if(
        cells, [](const Cell& cell) { return cell.isFull && cell.type == BubbleType::RubberDuck; }));
}

ShotForecast::Outcome ShotForecast::Land(Point landing, Shot shot) const {
    constexpr int kMatchSize = 3;
    Outcome outcome;
    // A landing outside the copied rows gives an outcome of zeros without a match.
    if (!IsInside(landing)) return outcome;
    std::vector<bool> gone(cells.size());
    // Takes a cell at most once, so overlapping groups and blasts do not count a bubble twice. The
    // landing cell is marked gone but not added to popped, which counts the board's bubbles and
    // not the shot.
    const auto take = [&](Point cell) {
        const auto index = static_cast<std::size_t>(Index(cell));
        if (gone[index] || (!cells[index].isFull && cell != landing)) return;
        if (cell != landing && !BubbleTypes::IsDestroy(cells[index].type)) return;
        gone[index] = true;
        if (cell == landing) return;
        ++outcome.popped;
        if (cells[index].type == BubbleType::RubberDuck) {
            ++outcome.ducks;
            ++outcome.poppedDucks;
        }
    };

    const std::vector<Point> around = Neighbours(landing);
    switch (shot.type) {
        case BubbleType::Bomb:
        case BubbleType::Rocket:
            take(landing);
            for (const Point cell : Coordinate::GetNeighbor2Points(landing, kBlastRings))
                if (IsInside(cell)) take(cell);
            outcome.isMatch = true;
            break;
        case BubbleType::Lightning:
            take(landing);
            for (int x = 0; x < columns; ++x)
                if (IsInside({x, landing.y})) take({x, landing.y});
            outcome.isMatch = true;
            break;
        case BubbleType::Rainbow:
            // Each coloured neighbour lends the shot its first colour in turn, so groups of
            // different colours can pop from one landing.
            for (const Point beside : around) {
                const Cell& cell = At(beside);
                if (!Carries(cell, ColorCode::First(cell.color))) continue;
                const std::vector<Point> group = Flood(landing, ColorCode::First(cell.color));
                if (std::ssize(group) < kMatchSize - 1) continue;
                outcome.isMatch = true;
                for (const Point member : group) take(member);
            }
            break;
        default: {
            // The landing cell is part of the group, so a size of 3 means the shot and two
            // bubbles.
            const std::vector<Point> group = Flood(landing, shot.color);
            if (std::ssize(group) >= kMatchSize) {
                outcome.isMatch = true;
                for (const Point member : group) take(member);
            }
            break;
        }
    }

    // What reacts to a touch of any colour, and a water bomb's or bomb's ring.
    for (const Point beside : around) {
        // This reads the copy and not the gone marks, so a reacting neighbour that a blast has
        // already taken still counts as triggered and still sets off its own ring.
        const Cell& cell = At(beside);
        if (!cell.isFull || !ReactsToAnyShot(cell.type)) continue;
        ++outcome.triggered;
        take(beside);
        if (BubbleTypes::IsSpecial(cell.type)) {
            // The ring includes the landing cell, so a shot that matched nothing is used up here
            // as well.
            for (const Point blasted : Neighbours(beside)) take(blasted);
        }
    }
    if (!outcome.isMatch) {
        for (const Point beside : around) {
            outcome.alike += Carries(At(beside), shot.color) ? 1 : 0;
            outcome.openNeighbours += At(beside).isFull ? 0 : 1;
        }
    }

    // Whatever no longer hangs from an anchor falls; a shot that stays hangs from its neighbours like any bubble.
    std::vector<bool> held(cells.size());
    // Starts from all surviving anchors at once; an anchor that was popped above no longer holds
    // anything, which is why this search must come after every take.
    std::vector<Point> open;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns - y % 2; ++x) {
            const auto index = static_cast<std::size_t>(Index({x, y}));
            if (cells[index].isFull && cells[index].isAnchor && !gone[index]) {
                held[index] = true;
                open.push_back({x, y});
            }
        }
    }
    // The landing cell is empty in the copy, yet a shot that stays counts as standing, so it can
    // link bubbles to an anchor.
    const auto isStanding = [&](Point cell) {
        const auto index = static_cast<std::size_t>(Index(cell));
        return !gone[index] && (cells[index].isFull || cell == landing);
    };
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (const Point next : Neighbours(open[i])) {
            const auto index = static_cast<std::size_t>(Index(next));
            if (held[index] || !isStanding(next)) continue;
            held[index] = true;
            open.push_back(next);
        }
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns - y % 2; ++x) {
            const auto index = static_cast<std::size_t>(Index({x, y}));
            // Skipping cells that are not full also leaves out the shot itself, so dropped counts
            // only bubbles that were on the board.
            if (!cells[index].isFull || gone[index] || held[index]) continue;
            ++outcome.dropped;
            if (cells[index].type == BubbleType::RubberDuck) ++outcome.ducks;
        }
    }
    return outcome;
}
