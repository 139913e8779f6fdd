#pragma once

#include <vector>

#include "board/grid/Point.h"
#include "engine/Vocabulary.h"

class PuzzleCtrl;

// The geometry of the hexagonal board. Positions are in the board node's local space, so rows lie at negative y. Odd
// rows are shifted half a cell to the right and hold one cell fewer.
class Coordinate {
public:
    // What GetDistancePointToLine answers for a point that is not beside the segment.
    static constexpr float kOffSegment = 999;

    // Published by the controller when it loads a level, and never cleared. Ask Running() whether a level is on.
    static inline Ref<PuzzleCtrl> PC;

    static constexpr int width = 11;      // Cells in an even row of a normal board.
    static constexpr int height = 16;     // Rows that the play screen makes room for.
    static constexpr int gridWidth = 19;  // Cells in an even row of a spinner board.
    static constexpr Point spinnerPoint{9, 10};

    // From centre to centre along a row (also the scale of a bubble) and between rows. A screen sets them to fit.
    static inline float sizeX = 1.0f;
    static inline float sizeY = 0.866f;

    // PC, unless it is gone or switched off.
    static PuzzleCtrl* Running();
    static bool IsSpinnerBoard();
    // Cells in an even row of the running level's board.
    static int RowWidth() { return IsSpinnerBoard() ? gridWidth : width; }

    // Both conversions centre a row of `width` cells on x = 0, on spinner boards too.
    static Vec3 PuzzleToWorld(int x, int y);
    static Vec3 PuzzleToWorld(Point cell) { return PuzzleToWorld(cell.x, cell.y); }
    // The nearest cell, valid or not.
    static Point WorldToPuzzle(Vec3 position);

    // Left, right, lower left, lower right, upper left, upper right. The rows below and the right end of an odd row
    // are not bounded: look the cells up through the grid.
    static std::vector<Point> GetNeighborPoints(int x, int y);
    static std::vector<Point> GetNeighborPoints(Point cell) { return GetNeighborPoints(cell.x, cell.y); }
    // The cells within that many rings, ring by ring. From two rings on they include the centre.
    static std::vector<Point> GetNeighbor2Points(Point center, int rings);

    static float GetDistancePointToLine(Vec2 point, Vec2 start, Vec2 end);
    // Where two segments cross, or the zero position when they do not.
    static Vec3 GetIntersectPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
};
