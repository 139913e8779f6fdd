#pragma once

#include <algorithm>
#include <string>

// One cell of a grid: column x and row y. On the bubble board row 0 is the ceiling and rows grow downwards.
struct Point {
    // North is towards the ceiling (smaller y), east towards larger x.
    enum class CardinalDirection { None = -1, N, NE, E, SE, S, SW, W, NW };

    static const Point Empty;

    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int column, int row) : x(column), y(row) {}
    // Clamps each coordinate separately to [min, max].
    constexpr Point(int column, int row, int min, int max)
        : x(std::max(min, std::min(column, max))), y(std::max(min, std::min(row, max))) {}

    constexpr int X() const { return x; }
    constexpr int Y() const { return y; }

    constexpr void Set(Point p) { *this = p; }
    constexpr void Set(int column, int row) { *this = {column, row}; }
    constexpr void SetFromOffset(Point p1, Point p2) { *this = p1 - p2; }
    constexpr void SetFromOffset(Point p1, Point p2, int min, int max) { *this = {p1.x - p2.x, p1.y - p2.y, min, max}; }

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator-(Point p1, Point p2) { return {p1.x - p2.x, p1.y - p2.y}; }

    // Asserts that there is another cell to compare with.
    bool Equals(const Point* other) const;
    constexpr int GetHashCode() const { return x ^ y; }
    std::string ToString() const;

    // In grid units, as if the grid were square.
    float DistanceTo(Point p) const;
    // A pure row or column step of one; this is not the hexagonal neighbourhood.
    bool Adjacent(Point p) const { return DistanceTo(p) == 1.0f; }
    // The direction of the step from p to this cell.
    CardinalDirection DirectionTo(Point p) const;
};

inline constexpr Point Point::Empty{};
