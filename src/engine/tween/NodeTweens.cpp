/*
 * Builds tracks that animate a node's position, scale, rotation or opacity, and launches them.
 * Pose tweens share one template: it is given a getter and a setter of the node, and a mask picks
 * the axes that the tween may write. The node is also the track's target, which the track checks
 * before it shows a moment, since the accessors hold the node by plain reference.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/tween/ValueTrack.h"
#include "engine/world/Node.h"

namespace engine {
namespace {

constexpr glm::bvec3 kX{true, false, false}, kY{false, true, false}, kZ{false, false, true};
constexpr glm::bvec3 kXY{true, true, false}, kXYZ{true, true, true};

// Moves the chosen axes of one of the node's vectors, and leaves the others to whoever else moves them.
template <auto Get, void (Node::*Set)(Vec3)>
std::shared_ptr<ValueTrack> MakeTrack(Node& node, glm::bvec3 axes, Vec3 to, float seconds) {
    const auto get = [&node] { return Vec4((node.*Get)(), 0); };
    // The vector is read afresh at each step, not remembered from the start. So X() and Y() can
    // run on one node together: the first writes its x with the present y and z, the second its y
    // with the present x and z.
    const auto set = [&node, axes](const Vec4& value) {
        const Vec3 now = (node.*Get)();
        (node.*Set)({axes.x ? value.x : now.x, axes.y ? value.y : now.y, axes.z ? value.z : now.z});
    };
    return std::make_shared<ValueTrack>(node, get, set, Vec4(to, 0), seconds);
}

// The template fixes the accessors at compile time, so these are plain function pointers that
// differ in the space or vector they work on.
constexpr auto WorldTrack = MakeTrack<&Node::Position, &Node::SetPosition>;
constexpr auto LocalTrack = MakeTrack<&Node::LocalPosition, &Node::SetLocalPosition>;
constexpr auto ScaleTrack = MakeTrack<&Node::LocalScale, &Node::SetLocalScale>;

Tween Turn(Node& node, glm::bvec3 axes, Vec3 degrees, float seconds) {
    const auto track = MakeTrack<&Node::LocalEuler, &Node::SetLocalEuler>(node, axes, degrees, seconds);
    // Set here rather than by the caller, so that FullTurns() on the returned handle can still
    // clear it.
    track->isAngle = true;
    return Track::Launch(track);
}

Tween Along(std::vector<Vec3> points, const std::shared_ptr<ValueTrack>& track) {
    // Without points there is nowhere to go. The end value passed in is zero, and as an offset it
    // keeps the node in place, where an absolute one would send it to the origin.
    if (points.empty()) track->isRelative = true;
    track->waypoints = std::move(points);
    return Track::Launch(track);
}

}  // namespace

Tween NodeTweens::Position(Vec3 to, float seconds) const {
    return Track::Launch(WorldTrack(node, kXYZ, to, seconds));
}
Tween NodeTweens::X(float to, float seconds) const {
    // The number fills all three components, and the mask lets one through: X(5) carries (5, 5, 5)
    // but writes x alone.
    return Track::Launch(WorldTrack(node, kX, Vec3(to), seconds));
}
Tween NodeTweens::Y(float to, float seconds) const {
    return Track::Launch(WorldTrack(node, kY, Vec3(to), seconds));
}
Tween NodeTweens::LocalPosition(Vec3 to, float seconds) const {
    return Track::Launch(LocalTrack(node, kXYZ, to, seconds));
}
Tween NodeTweens::LocalXY(Vec2 to, float seconds) const {
    // The zero for z is masked out, so the node keeps its depth.
    return Track::Launch(LocalTrack(node, kXY, Vec3(to, 0), seconds));
}
Tween NodeTweens::LocalX(float to, float seconds) const {
    return Track::Launch(LocalTrack(node, kX, Vec3(to), seconds));
}
Tween NodeTweens::LocalY(float to, float seconds) const {
    return Track::Launch(LocalTrack(node, kY, Vec3(to), seconds));
}
Tween NodeTweens::Scale(Vec3 to, float seconds) const {
    return Track::Launch(ScaleTrack(node, kXYZ, to, seconds));
}
Tween NodeTweens::Scale(float to, float seconds) const {
    return Track::Launch(ScaleTrack(node, kXY, Vec3(to), seconds));
}
Tween NodeTweens::Rotation(float degrees, float seconds) const {
    return Turn(node, kZ, Vec3(degrees), seconds);
}
Tween NodeTweens::Euler(Vec3 degrees, float seconds) const {
    return Turn(node, kXYZ, degrees, seconds);
}

Tween NodeTweens::Path(std::vector<Vec3> points, float seconds) const {
    return Along(std::move(points), WorldTrack(node, kXYZ, Vec3(0), seconds));
}

Tween NodeTweens::LocalPath(std::vector<Vec3> points, float seconds) const {
    return Along(std::move(points), LocalTrack(node, kXYZ, Vec3(0), seconds));
}

Tween NodeTweens::Opacity(float to, float seconds) const {
    // Binds to the node itself. Naming the member inside the lambdas would capture `this`, and the
    // tween outlives a NodeTweens that was made for a single expression.
    return Tween::Float(
        node, [&n = node] { return n.Opacity(); }, [&n = node](float value) { n.SetOpacity(value); }, to, seconds);
}

}  // namespace engine
