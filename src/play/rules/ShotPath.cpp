/*
 * Walks a shot or its aim guide forward in fixed steps, bouncing off walls and asking the caller's
 * collision test about the steps. The normal board has two side walls and a top row, so its
 * tracers look for side crossings and stop by height. The spinner board has four walls, so its
 * tracers use FrameCrossing and BounceOff and stop at a bubble or by the bounce count. The shot
 * tracers yield the flight points, the guide tracers the dots.
 */
#include "play/rules/ShotPath.h"

#include <optional>

#include "board/grid/Coordinate.h"

namespace {

using WALL = ParkingStateInfo::WALL;

constexpr float kPathWallBottom = -10.0f;
constexpr float kGuideWallBottom = -100.0f;
constexpr float kWallTop = 200.0f;
// A turning board can show any side of a bubble, so spinner shots feel their way in shorter steps.
constexpr float kSpinnerStepShare = 2.0f / 3.0f;
constexpr float kDotSpacing = 2.0f / 3.0f;
constexpr glm::vec3 kDotLift{0, 0, -1};
constexpr int kPlainGuideBounces = 2;

// Where the step crosses the side wall that it heads for. The other wall is left out, so that a step which starts on
// a wall never bounces off it a second time.
std::optional<glm::vec3> SideWallCrossing(glm::vec3 from, glm::vec3 to, const ShotWalls& walls, float wallBottom) {
    const float x = to.x < from.x ? walls.minX : walls.maxX;
    const glm::vec3 crossing =
        Coordinate::GetIntersectPoint(glm::vec2(from), glm::vec2(to), glm::vec2(x, wallBottom), glm::vec2(x, kWallTop));
    // The zero vector stands for no crossing.
    if (crossing == glm::vec3(0)) return std::nullopt;
    return glm::vec3(x, crossing.y, from.z);
}

struct WallHit {
    WALL wall;
    glm::vec3 position;

    bool IsSide() const { return wall == WALL::LEFT || wall == WALL::RIGHT; }
};

// The sides are tested before the bottom and top, so a step that leaves through a corner counts as
// a side hit. The crossing lies in proportion along the step: from (0, 0) to (2, 1) with maxX at 1
// it is (1, 0.5).
std::optional<WallHit> FrameCrossing(glm::vec3 from, glm::vec3 to, const ShotWalls& walls) {
    const glm::vec3 step = to - from;
    const auto atX = [&](float x) { return glm::vec3(x, from.y + step.y / step.x * (x - from.x), from.z); };
    const auto atY = [&](float y) { return glm::vec3(from.x + (y - from.y) * step.x / step.y, y, from.z); };
    if (to.x <= walls.minX) return WallHit{WALL::LEFT, atX(walls.minX)};
    if (to.x >= walls.maxX) return WallHit{WALL::RIGHT, atX(walls.maxX)};
    if (to.y <= walls.minY) return WallHit{WALL::BOTTOM, atY(walls.minY)};
    if (to.y >= walls.maxY) return WallHit{WALL::TOP, atY(walls.maxY)};
    return std::nullopt;
}

// Turns the direction and counts the bounce; the bottom wall uses up all the bounces there are.
void BounceOff(const WallHit& hit, glm::vec3& direction, int& bounceCount) {
    (hit.IsSide() ? direction.x : direction.y) *= -1;
    // With the increment below, the count becomes 21, which is past the limit, so both spinner
    // tracers stop.
    if (hit.wall == WALL::BOTTOM) bounceCount = kMaxReflections;
    ++bounceCount;
}

}  // namespace

ShotPath TraceShot(const ShotAim& aim, float topRowY) {
    const float stepLength = Coordinate::sizeY * 0.5f;
    ShotPath path{.direction = aim.direction};
    // Ends once the point is within half a row of the top row's centres, as a step is half a row
    // long.
    for (glm::vec3 point = aim.start; point.y < topRowY - stepLength;) {
        glm::vec3 next = point + path.direction * stepLength;
        bool hit = false;
        if (const auto crossing = SideWallCrossing(point, next, aim.walls, kPathWallBottom)) {
            // The full step is tested before it is cut at the wall, and the shortened step is
            // tested again below; a hit in either ends the flight.
            hit = aim.collides(point, next);
            path.direction.x *= -1;
            ++path.reflectCount;
            // Stored before the crossing is added, so it is the index that the crossing takes.
            path.bounces.push_back(static_cast<int>(path.points.size()));
            next = *crossing;
        }
        if (hit || aim.collides(point, next) || path.reflectCount > kMaxReflections) break;
        path.points.push_back(next);
        point = next;
    }
    return path;
}

ShotPath TraceSpinnerShot(const ShotAim& aim) {
    // The direction carries the shorter step in its length, so it is not a unit vector here or in
    // the returned path. One step is 1/2 x 2/3, a third of a row.
    ShotPath path{.direction = aim.direction * kSpinnerStepShare, .lastWallPosition = aim.start};
    for (glm::vec3 point = aim.start;;) {
        glm::vec3 next = point + path.direction * (Coordinate::sizeY * 0.5f);
        glm::vec3 testFrom = point;
        if (const auto hit = FrameCrossing(point, next, aim.walls)) {
            BounceOff(*hit, path.direction, path.reflectCount);
            path.lastWall = hit->wall;
            path.lastWallPosition = hit->position;
            path.bounces.push_back(static_cast<int>(path.points.size()));
            next = hit->position;
            // After a bounce the test covers a short stretch on the way out from the wall, not the
            // step that led to it.
            testFrom = next + path.direction;
        }
        if (path.reflectCount > kMaxReflections || aim.collides(testFrom, next)) return path;
        path.points.push_back(next);
        point = next;
    }
}

GuideDots TraceGuide(const ShotAim& aim, const GuideRules& rules, float topRowY, float rocketTopY) {
    glm::vec3 step = aim.direction * kDotSpacing;
    glm::vec3 point = aim.start + kDotLift;
    GuideDots dots{.muzzle = point + step};
    while (std::ssize(dots.positions) < rules.maxDots) {
        const glm::vec3 next = point + step;
        // Dots may run up to one row above the top row.
        if (next.y > topRowY + Coordinate::sizeY) break;

        const auto crossing = SideWallCrossing(point, next, aim.walls, kGuideWallBottom);
        if (crossing) {
            // Tested against the full step first; a dot is set on the wall only when that step is
            // free.
            if (rules.isRocket || aim.collides(point, next)) break;
            step.x *= -1;
            point = *crossing;
            dots.positions.push_back(point);
        }
        // After a bounce this checks the stretch from the wall to the old end of the step. The
        // wall dot is already placed by then, so no other is added in this pass.
        if (rules.isRocket ? next.y > rocketTopY : aim.collides(point, next)) break;
        if (!crossing) {
            point = next;
            dots.positions.push_back(point);
        }
    }
    return dots;
}

GuideDots TraceSpinnerGuide(const ShotAim& aim, const GuideRules& rules) {
    glm::vec3 step = aim.direction * kDotSpacing;
    glm::vec3 point = aim.start + kDotLift;
    GuideDots dots{.muzzle = point + step};
    int bounceCount = 0;
    while (std::ssize(dots.positions) < rules.maxDots) {
        glm::vec3 next = point + step;
        if (const auto hit = FrameCrossing(point, next, aim.walls)) {
            BounceOff(*hit, step, bounceCount);
            next = hit->position;
            point = next + step;
            dots.positions.push_back(next);
        }
        // Comes before the bounce limit, so a guide that meets a bubble on its last allowed step
        // still counts as reaching the landing.
        if (rules.isRocket ? bounceCount > 0 : aim.collides(point, next)) break;
        if (bounceCount > kMaxReflections || (rules.isPlainBubble && bounceCount >= kPlainGuideBounces)) {
            dots.reachesLanding = false;
            break;
        }
        // The wall dot above may have taken the last place, and the caller has no more than
        // maxDots sprites to put the positions on.
        if (std::ssize(dots.positions) < rules.maxDots) dots.positions.push_back(next);
        point = next;
    }
    return dots;
}
