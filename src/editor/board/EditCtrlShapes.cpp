// The board shapes, around the spinner's centre cell. Each row's run of cells starts half its length left of the centre
// column, so that the hexagonal rows stay balanced.
#include <algorithm>
#include <cstdlib>

#include "board/bubble/BubbleColor.h"
#include "board/bubble/BubbleType.h"
#include "editor/board/EditCtrl.h"

namespace {

constexpr int cx = EditCtrl::kSpinnerCenter.x;
constexpr int cy = EditCtrl::kSpinnerCenter.y;

// Rounds towards minus infinity, as the parallelogram's slant needs.
int FloorHalf(int n) {
    return n >= 0 ? n / 2 : -((-n + 1) / 2);
}

void AddRun(std::vector<Point>& cells, int row, int first, int count) {
    for (int x = first; x < first + count; ++x) cells.emplace_back(x, row);
}

// The run of n cells of a row, centred.
void AddCentred(std::vector<Point>& cells, int row, int n, bool dropEnds = false) {
    const int first = cx - FloorHalf(n);
    dropEnds ? AddRun(cells, row, first + 1, n - 2) : AddRun(cells, row, first, n);
}

std::vector<Point> Hexagon(int s, int rowsOut) {
    std::vector<Point> cells;
    for (int r = cy - rowsOut; r <= cy + rowsOut; ++r) AddCentred(cells, r, 2 * s + 1 - std::abs(cy - r));
    return cells;
}

std::vector<Point> DownTriangle(int s) {
    std::vector<Point> cells;
    for (int r = cy - s; r <= cy + 2 * s - 1; ++r) AddCentred(cells, r, cy + 2 * s + 1 - r, r == cy - s);
    return cells;
}

}  // namespace

void EditCtrl::Fill(const std::vector<Point>& cells) {
    const Data::Bubble brush = currentBubble;
    currentBubble = {.c = ColorCode::kAny, .t = TypeCode(BubbleType::Normal)};
    for (const Point cell : cells) {
        // The sizes that the panel offers keep every cell on the board.
        if (IsValidPoint(cell) && !At(Layer::Bubble, cell)) SetBubble(cell, Layer::Bubble, 0);
    }
    currentBubble = brush;
}

void EditCtrl::MakeHexagon(int shapeSize) {
    Fill(Hexagon(shapeSize, shapeSize));
}

void EditCtrl::MakeTriangle(int shapeSize) {
    Fill(DownTriangle(shapeSize));
}

void EditCtrl::MakeStar(int shapeSize) {
    const int s = shapeSize;
    std::vector<Point> cells = DownTriangle(s);
    for (int r = cy + s; r >= cy - 2 * s + 1; --r) AddCentred(cells, r, 2 * s + 1 + r - cy, r == cy + s);
    Fill(cells);
}

void EditCtrl::MakeCircle(int shapeSize) {
    std::vector<Point> cells;
    for (int r = cy - shapeSize; r <= cy + shapeSize; ++r) {
        const bool isRim = r == cy - shapeSize || r == cy || r == cy + shapeSize;
        AddCentred(cells, r, 2 * shapeSize + 1 - std::abs(cy - r), isRim);
    }
    Fill(cells);
}

void EditCtrl::MakeDiamond(int shapeSize) {
    Fill(Hexagon(shapeSize, 2 * shapeSize));
}

void EditCtrl::MakeParallelogram(int shapeSize) {
    std::vector<Point> cells;
    for (int r = cy - shapeSize; r <= cy + shapeSize; ++r) {
        AddRun(cells, r, cx + FloorHalf(cy - r) - shapeSize, 2 * shapeSize + 1);
    }
    Fill(cells);
}

void EditCtrl::MakeRectangle(int shapeSize) {
    std::vector<Point> cells;
    for (int r = cy - shapeSize; r <= cy + shapeSize; ++r) {
        AddRun(cells, r, cx - shapeSize, 2 * shapeSize + 1 - r % 2);
    }
    Fill(cells);
}
