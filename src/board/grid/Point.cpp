/*
 * The members of Point that need the maths, formatting or diagnostics libraries, kept out of the
 * widely usable header.
 */
#include "board/grid/Point.h"

#include <fmt/format.h>

#include <cmath>

#include "services/diagnostics/Debugger.h"

bool Point::Equals(const Point* other) const {
    Debugger::Assert(other != nullptr);
    return other && *other == *this;
}

std::string Point::ToString() const {
    return fmt::format("[{},{}]", x, y);
}

float Point::DistanceTo(Point p) const {
    const Point step = *this - p;
    return std::sqrt(static_cast<float>(step.x * step.x + step.y * step.y));
}

Point::CardinalDirection Point::DirectionTo(Point p) const {
    using enum CardinalDirection;
    // Rows run from y step -1 to 1, columns likewise for x. From (5,4) to (3,1) the step (-2,-3)
    // clamps to (-1,-1), which is NW; equal cells give None.
    constexpr CardinalDirection kCompass[3][3] = {{NW, N, NE}, {W, None, E}, {SW, S, SE}};
    Point step;
    step.SetFromOffset(*this, p, -1, 1);
    return kCompass[step.y + 1][step.x + 1];
}
