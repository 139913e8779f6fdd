/*
 * Converts between directions and degrees for aiming, and works out which way and how far a shot
 * turns the spinner board.
 */
#include "play/rules/Angles.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

float AngleOf(glm::vec3 direction) {
    return std::atan2(direction.y, direction.x) * kDegreesPerRadian;
}

float AngleBetween(glm::vec3 direction1, glm::vec3 direction2) {
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(direction1, direction2), -1.0f, 1.0f)) * kDegreesPerRadian;
}

std::optional<glm::vec3> AimDirection(glm::vec3 touch, glm::vec3 start) {
    constexpr float kLowestRight = 10.0f;
    constexpr float kLowestLeft = 170.0f;
    float angle = AngleOf(touch - start);
    // Touches slightly below the horizontal are lifted too: -5 becomes 10 and -175 becomes 170,
    // but -90 stays negative and gives nothing.
    if (std::abs(angle) < kLowestRight) angle = kLowestRight;
    if (std::abs(angle) > kLowestLeft) angle = kLowestLeft;
    if (angle < 0) return std::nullopt;
    return glm::vec3(std::cos(angle / kDegreesPerRadian), std::sin(angle / kDegreesPerRadian), 0);
}

float SpinnerTurn(ParkingStateInfo::WALL wall, glm::vec3 hitWallPos, glm::vec3 direction, glm::vec3 centre) {
    using enum ParkingStateInfo::WALL;
    constexpr float kSlightTurn = 2.0f;

    const glm::vec3 flight = glm::normalize(direction);
    const glm::vec3 toCentre = glm::normalize(glm::vec3(centre.x - hitWallPos.x, centre.y - hitWallPos.y, 0));
    const glm::vec3 miss = flight - toCentre;
    // The side on which the flight misses the centre sets the sign. From the left wall, flight (1,
    // 0) with the centre towards (0.8, 0.6) gives miss.y = -0.6, so the turn is anticlockwise,
    // about +37 degrees.
    const bool isClockwise = (wall == LEFT && miss.y > 0) || (wall == RIGHT && miss.y < 0) ||
                             (wall == BOTTOM && miss.x < 0) || (wall == TOP && miss.x > 0);

    float angle = AngleBetween(flight, toCentre);
    if (angle <= kSlightTurn) angle *= 2;
    return isClockwise ? -angle : angle;
}

float SpinnerTurnFactor(int bubbleCount) {
    constexpr float kHeavyBoardCount = 54.0f;
    constexpr float kLargestFactor = 11.0f;
    if (bubbleCount <= 0) return kLargestFactor;
    // 27 bubbles give 2, and 54 or more give 1.
    return std::clamp(kHeavyBoardCount / static_cast<float>(bubbleCount), 1.0f, kLargestFactor);
}
