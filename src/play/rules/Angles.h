#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "play/ParkingStateInfo.h"

// The angles of aiming and of the spinner board. All are in degrees, anticlockwise from the positive x axis.

float AngleOf(glm::vec3 direction);
// Of two unit vectors; 0 to 180.
float AngleBetween(glm::vec3 direction1, glm::vec3 direction2);

// The direction from `start` to `touch`, kept 10 degrees above the horizontal. Nothing for a touch well below.
std::optional<glm::vec3> AimDirection(glm::vec3 touch, glm::vec3 start);

// The turn that a shot gives the board by passing beside its centre, before the board's weight is considered.
float SpinnerTurn(ParkingStateInfo::WALL wall, glm::vec3 hitWallPos, glm::vec3 direction, glm::vec3 centre);
// A lighter board turns further: 1 to 11.
float SpinnerTurnFactor(int bubbleCount);
