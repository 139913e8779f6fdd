#pragma once

#include <vector>

#include "board/bubble/BubbleHandler.h"

// One layer of the board: a rectangle of cells that each refer to at most one bubble. A cell whose bubble has been
// destroyed is empty, and so is everything outside the rectangle.
class BubbleLayer {
public:
    BubbleLayer() = default;
    BubbleLayer(int columns, int rows) : columns(columns) { SetRows(rows); }

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    // Keeps the contents.
    void SetRows(int count) {
        rows = count;
        cells.resize(static_cast<std::size_t>(columns * rows));
    }

    bool Contains(Point cell) const { return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows; }
    BubbleHandler* At(Point cell) const { return Contains(cell) ? cells[IndexOf(cell)].Get() : nullptr; }
    void Put(Point cell, BubbleHandler* bubble) {
        if (Contains(cell)) cells[IndexOf(cell)] = bubble;
    }

    // Adds the row's bubbles to the list, from left to right, and tells whether there were any.
    bool AppendRow(int row, BubbleList& bubbles) const {
        const std::size_t before = bubbles.size();
        for (int x = 0; x < columns; ++x) {
            if (BubbleHandler* bubble = At({x, row})) bubbles.emplace_back(bubble);
        }
        return bubbles.size() > before;
    }

    // Row by row, empty cells included.
    const BubbleList& Cells() const { return cells; }

private:
    std::size_t IndexOf(Point cell) const { return static_cast<std::size_t>(cell.y * columns + cell.x); }

    int columns = 0;
    int rows = 0;
    BubbleList cells;
};
