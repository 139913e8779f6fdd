// What one shot would do to the board as a player sees it: the bubbles it pops and those that then fall. It reads a
// copy of the board and changes nothing. Special bubbles count by their plain, visible effect: a blast takes the ring
// around it, a lightning its row, and a bubble that reacts to any colour is used up by a touch.
#pragma once

#include <vector>

#include "board/grid/BubbleGrid.h"

class ShotForecast {
public:
    struct Outcome {
        int popped = 0;
        int dropped = 0;
        int ducks = 0;           // Rubber ducks among them.
        int poppedDucks = 0;     // Those of the ducks that were popped rather than dropped.
        int triggered = 0;       // Bubbles beside the landing cell that react to any colour.
        int alike = 0;           // Neighbours of the landing cell that carry the shot's colour, when nothing pops.
        int openNeighbours = 0;  // Empty neighbour cells of a shot that stays.
        bool isMatch = false;
    };

    // The shot's type and colour code, as the shooter shows them.
    struct Shot {
        BubbleType type = BubbleType::Normal;
        int color = 0;
    };

    ShotForecast(const BubbleGrid& grid, bool isSpinner);
    Outcome Land(Point cell, Shot shot) const;
    // The rows that hold bubbles.
    int Rows() const { return rows; }
    int DuckCount() const;

private:
    struct Cell {
        bool isFull = false;
        BubbleType type = BubbleType::Normal;
        int color = -1;
        bool isShielded = false;  // A cover that nothing destroys keeps matches away.
        bool isAnchor = false;
    };

    bool IsInside(Point cell) const;
    const Cell& At(Point cell) const { return cells[Index(cell)]; }
    int Index(Point cell) const { return cell.y * columns + cell.x; }
    bool Carries(const Cell& cell, int color) const;
    // The bubbles of that colour that are joined to the landing cell, the landing cell first.
    std::vector<Point> Flood(Point from, int color) const;
    std::vector<Point> Neighbours(Point cell) const;

    std::vector<Cell> cells;
    int rows = 0;
    int columns = 0;
};
