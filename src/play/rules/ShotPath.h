#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "play/ParkingStateInfo.h"

// The geometry of a shot: its flight and the dots of its aim guide. Everything is in world space, and the board is
// only known through a collision test.

// The lines that the centre of a flying bubble cannot cross. A normal board only has the side walls.
struct ShotWalls {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};

struct ShotAim {
    glm::vec3 start{};
    glm::vec3 direction{};  // Unit length.
    ShotWalls walls;
    // Whether the step between two points touches a settled bubble.
    std::function<bool(glm::vec3, glm::vec3)> collides;
};

// A shot that bounces more often than this is lost.
constexpr int kMaxReflections = 20;

struct ShotPath {
    std::vector<glm::vec3> points;
    std::vector<int> bounces;  // Indices into `points`.
    int reflectCount = 0;
    glm::vec3 direction{};  // Of the last step.
    glm::vec3 lastWallPosition{};
    ParkingStateInfo::WALL lastWall = ParkingStateInfo::WALL::BOTTOM;
};

// Up to the first bubble in the way or the top row, whose centres lie at `topRowY`.
ShotPath TraceShot(const ShotAim& aim, float topRowY);
// Between four walls up to the first bubble in the way. Coming back to the bottom wall loses the shot.
ShotPath TraceSpinnerShot(const ShotAim& aim);

struct GuideDots {
    std::vector<glm::vec3> positions;
    glm::vec3 muzzle{};  // Where the first dot goes when nothing is in the way.
    bool reachesLanding = true;
};

// A rocket's guide passes through bubbles and ends at the first wall, or at `rocketTopY`.
struct GuideRules {
    int maxDots = 0;
    bool isRocket = false;
    bool isPlainBubble = false;
};

GuideDots TraceGuide(const ShotAim& aim, const GuideRules& rules, float topRowY, float rocketTopY);
// A plain bubble's guide ends at its second bounce.
GuideDots TraceSpinnerGuide(const ShotAim& aim, const GuideRules& rules);
