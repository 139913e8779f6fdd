/*
 * Turns blocks into byte grids, numbers the connected groups of filled cells and walks the border
 * of one group to get a closed list of corner points. Labelling scans from the highest row down,
 * left to right, and hands out provisional labels, which LabelSets joins where they meet; a second
 * scan replaces them with the smallest label of their set. The border walk needs such a finished
 * grid: it finds one cell of the label and then goes from corner to corner until it is back at its
 * start. Up means growing y.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "board/grid/Point.h"
#include "core/toolkit/TWTool.h"

namespace TWCommon {
namespace {

constexpr Point kLeft{-1, 0};
constexpr Point kRight{1, 0};
constexpr Point kUp{0, 1};
constexpr Point kDown{0, -1};
// Cannot be confused with a found cell, because the search starts at 0, 0.
constexpr Point kNowhere{-1, -1};

// Zeros are dropped and repeated values kept, so an empty result means that no labelled cell lies
// in these directions. In the first column and the top row the steps lead outside the grid.
std::vector<std::uint8_t> NonZeroAround(const ByteGrid& grid, Point cell, std::initializer_list<Point> steps) {
    std::vector<std::uint8_t> values;
    for (const Point step : steps) {
        if (const std::uint8_t value = grid.At(cell.x + step.x, cell.y + step.y)) values.push_back(value);
    }
    return values;
}

// Sets of labels that name the same group. Each set goes by its smallest member.
class LabelSets {
public:
    std::uint8_t Add() {
        // Provisional labels count towards the limit even when they are joined later, so a ragged
        // shape can reach it with few real groups.
        if (parent.size() > std::numeric_limits<std::uint8_t>::max()) throw engine::Error("More than 255 labels");
        return parent.emplace_back(static_cast<std::uint8_t>(parent.size()));
    }

    std::uint8_t Smallest(std::uint8_t label) const {
        while (parent[label] != label) label = parent[label];
        return label;
    }

    void Join(std::uint8_t a, std::uint8_t b) {
        const auto [smaller, larger] = std::minmax({Smallest(a), Smallest(b)});
        // Hanging the larger root under the smaller one keeps parent[label] <= label, which is why
        // the climb in Smallest ends at the lowest member.
        parent[larger] = smaller;
    }

private:
    // Label 0 is the background.
    std::vector<std::uint8_t> parent{0};
};

// The step that keeps the region on the left hand; none where no border passes.
Point StepAlongBorder(int mask, Point previousStep) {
    switch (mask) {
        case 1:
        case 3:
        case 7: return kLeft;
        case 2:
        case 6:
        case 14: return kDown;
        case 4:
        case 12:
        case 13: return kRight;
        case 8:
        case 9:
        case 11: return kUp;
        // Two cells that touch only at this corner: the walk crosses from one to the other, so
        // diagonal neighbours share one outline. The previous step tells which of the two it has
        // just followed.
        case 5: return previousStep == kUp ? kRight : kLeft;
        case 10: return previousStep == kLeft ? kUp : kDown;
        default: return Point::Empty;
    }
}

}  // namespace

ByteGrid TWTool::CreateBitMapFromBlocks(const std::vector<Point>& blks, std::uint8_t posVal, std::uint8_t negVal,
                                        int xmax, int ymax) {
    ByteGrid bitmap(xmax, ymax, negVal);
    for (const Point block : blks) bitmap.Set(block.x, block.y, posVal);
    return bitmap;
}

int TWTool::ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax, bool use8Way) {
    const auto forEachFilledCell = [&](auto visit) {
        for (int y = ymax - 1; y >= 0; --y) {
            for (int x = 0; x < xmax; ++x) {
                if (data.At(x, y) != 0) visit(x, y);
            }
        }
    };

    // Old values would otherwise pass for labelled neighbours in the scan below.
    labels = ByteGrid(labels.Width(), labels.Height());
    LabelSets sets;
    forEachFilledCell([&](int x, int y) {
        const auto around = use8Way ? Get5Neighbors(labels, {x, y}) : Get3Neighbors(labels, {x, y});
        const std::uint8_t label = around.empty() ? sets.Add() : std::ranges::min(around);
        // In a U shape the two arms start as 1 and 2; the cell that closes the bottom sees both,
        // takes 1 and joins 2 to it.
        for (const std::uint8_t neighbour : around) sets.Join(label, neighbour);
        labels.Set(x, y, label);
    });

    int highest = 0;
    forEachFilledCell([&](int x, int y) {
        labels.Set(x, y, sets.Smallest(labels.At(x, y)));
        highest = std::max<int>(highest, labels.At(x, y));
    });
    // The highest label, not the number of groups: if 2 was joined to 1 and 3 stands alone, the
    // result is 3 and no cell holds 2.
    return highest;
}

std::vector<std::uint8_t> TWTool::Get5Neighbors(const ByteGrid& grid, Point cur) {
    return NonZeroAround(grid, cur, {kLeft, {-1, 1}, kUp, {1, 1}});
}

// Left and up are enough, since the scan has not reached the other two sides yet.
std::vector<std::uint8_t> TWTool::Get3Neighbors(const ByteGrid& grid, Point cur) {
    return NonZeroAround(grid, cur, {kLeft, kUp});
}

std::uint8_t TWTool::Grid(const ByteGrid& grid, Point p) {
    return grid.At(p.x, p.y);
}

// The corner x, y lies between the cells x, y and x + 1, y + 1. Bits run anticlockwise from the
// lower left cell, so a corner with only its upper right cell filled gives 4.
int TWTool::MarchingSquareVal(const ByteGrid& data, int x, int y, std::uint8_t v) {
    return (data.At(x, y) == v ? 1 : 0) | (data.At(x + 1, y) == v ? 2 : 0) | (data.At(x + 1, y + 1) == v ? 4 : 0) |
           (data.At(x, y + 1) == v ? 8 : 0);
}

Point TWTool::FindFirstOccurance(const ByteGrid& grid, std::uint8_t val) {
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (grid.At(x, y) == val) return {x, y};
        }
    }
    return kNowhere;
}

std::vector<Point> TWTool::CreateEdgePointsForLabel(const ByteGrid& labels, std::uint8_t labelIndex) {
    const Point first = FindFirstOccurance(labels, labelIndex);
    if (first == kNowhere) return {};

    // The found cell is the leftmost in the lowest row, so its lower left corner has mask 4. The
    // first step thus goes right and needs no previous step, and the walk passes this corner just
    // once per round.
    const Point start{first.x - 1, first.y - 1};
    std::vector<Point> points{start};
    Point step = Point::Empty;
    do {
        const Point here = points.back();
        const int mask = MarchingSquareVal(labels, here.x, here.y, labelIndex);
        step = StepAlongBorder(mask, step);
        if (step == Point::Empty) {
            Log::Error(
                here == start
                    ? fmt::format("CreateBoundMeshFromBlocks initialVal({}) is out of range {}", mask, here.ToString())
                    : fmt::format("CreateBoundMeshFromBlocks MarchingSquareVal for {} is {}", here.ToString(), mask));
            return {};
        }
        points.emplace_back(here.x + step.x, here.y + step.y);
    } while (points.back() != start);
    // The start stands at both ends; a single cell gives five points.
    return points;
}

void TWTool::Print(const ByteGrid& board) {
    std::string rows;
    for (int y = board.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < board.Width(); ++x) rows += std::to_string(board.At(x, y));
        rows += '\n';
    }
    Log::Info(rows);
}

}  // namespace TWCommon
