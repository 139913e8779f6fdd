#pragma once

#include <glm/vec3.hpp>

#include "board/grid/Point.h"

// Where the shot that is being aimed will come to rest. Positions are in world space.
struct ParkingStateInfo {
    enum class WALL { LEFT = 0, RIGHT = 1, BOTTOM = 2, TOP = 3 };

    // The landing cell's position, moved half a row further along the flight.
    glm::vec3 destPosition{};
    Point destPoint;

    // Only on spinner boards, where they decide how far the board turns: the flight's last direction and its last
    // bounce. A shot that meets no wall counts as coming off the bottom one, at the shooter.
    glm::vec3 direction{};
    glm::vec3 hitWallPos{};
    WALL wall = WALL::BOTTOM;
};
