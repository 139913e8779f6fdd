/*
 * Turns cells into positions and back, lists the cells around a cell, and answers two questions
 * about line segments. Neighbour lists take their right edge from RowWidth(), which asks Running()
 * for the level in play, so the same cell can have other neighbours on a spinner board. The
 * conversions instead use the fixed `width` with the current sizeX and sizeY, so positions worked
 * out before a screen changes those sizes no longer match.
 */
#include "board/grid/Coordinate.h"

#include <algorithm>

#include "play/PuzzleCtrl.h"

namespace {

// Compares with 0 because the remainder of a negative odd row is -1; WorldToPuzzle can arrive at
// such rows above the ceiling.
bool IsOdd(int row) {
    return row % 2 != 0;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

PuzzleCtrl* Coordinate::Running() {
    return PC && PC->Owner().IsActive() ? PC.Get() : nullptr;
}

bool Coordinate::IsSpinnerBoard() {
    const PuzzleCtrl* controller = Running();
    return controller && controller->isSpinner;
}

Vec3 Coordinate::PuzzleToWorld(int x, int y) {
    float across = sizeX * (static_cast<float>(x) - width * 0.5f + 0.5f);
    // With sizeX 1, cell 0 lies at -5 in row 0 and at -4.5 in row 1.
    if (IsOdd(y)) across += sizeX * 0.5f;
    return {across, 0 - sizeY * static_cast<float>(y), 0};
}

Point Coordinate::WorldToPuzzle(Vec3 position) {
    // The row comes first, since its parity decides whether the half-cell shift has to be taken
    // off before the column is rounded.
    const int row = -RoundToInt(position.y / sizeY);
    const float across = IsOdd(row) ? position.x - sizeX * 0.5f : position.x;
    return {RoundToInt(across / sizeX + width * 0.5f - 0.5f), row};
}

std::vector<Point> Coordinate::GetNeighborPoints(int x, int y) {
    const bool hasLeft = x - 1 >= 0;
    const bool hasRight = x + 1 < RowWidth();
    const bool odd = IsOdd(y);

    std::vector<Point> cells;
    cells.reserve(6);
    const auto addPairInRow = [&](int row) {
        // The adjoining rows are shifted against this one: (3,1) touches columns 3 and 4 there,
        // but (3,2) touches 2 and 3. In an odd row the left one of the pair is x itself, so it
        // needs no check.
        if (odd || hasLeft) cells.emplace_back(odd ? x : x - 1, row);
        if (hasRight) cells.emplace_back(odd ? x + 1 : x, row);
    };
    if (hasLeft) cells.emplace_back(x - 1, y);
    if (hasRight) cells.emplace_back(x + 1, y);
    addPairInRow(y + 1);
    if (y - 1 >= 0) addPairInRow(y - 1);
    return cells;
}

std::vector<Point> Coordinate::GetNeighbor2Points(Point center, int rings) {
    std::vector<Point> cells = GetNeighborPoints(center);
    std::size_t expanded = 0;
    for (int ring = 2; ring <= rings; ++ring) {
        // ringEnd is fixed before the list grows, so one pass expands just the previous ring, and
        // `expanded` carries on from there in the next.
        for (const std::size_t ringEnd = cells.size(); expanded < ringEnd; ++expanded) {
            for (const Point cell : GetNeighborPoints(cells[expanded])) {
                if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
            }
        }
    }
    return cells;
}

float Coordinate::GetDistancePointToLine(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 segment = end - start;
    const float lengthSquared = glm::dot(segment, segment);
    // A segment without length has no direction to project on, and t would divide by zero.
    if (lengthSquared == 0) return glm::distance(point, start);

    // t is the foot of the perpendicular as a fraction of the segment: 0 at start, 1 at end.
    const float t = glm::dot(point - start, segment) / lengthSquared;
    return t < 0 || t > 1 ? kOffSegment : glm::length(start + segment * t - point);
}

Vec3 Coordinate::GetIntersectPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    constexpr Vec3 kNone{0};
    const Vec2 a = a2 - a1;
    const Vec2 b = b2 - b1;
    const float denominator = Cross(a, b);
    if (denominator == 0) return kNone;

    // Crossing a1 + a * alongA = b1 + b * alongB with one direction removes that unknown and
    // leaves the other. Both fractions must lie in 0 to 1 for the segments themselves to meet.
    const float alongB = Cross(a, a1 - b1) / denominator;
    const float alongA = Cross(b, a1 - b1) / denominator;
    if (alongB < 0 || alongB > 1 || alongA < 0 || alongA > 1) return kNone;
    // Segments that only share their start do not cross.
    if (alongA == 0 && alongB == 0) return kNone;
    return {a1 + a * alongA, 0};
}
