/*
 * Keeps a node's local position, scale and Euler turn and derives its world matrix from them on
 * demand. The setters just store a value and mark the subtree stale; RefreshPose later joins the
 * local matrix to the parent's and caches the result in toWorld.
 */
#include "engine/world/Node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 value) {
    localPosition = value;
    MarkPoseStale();
}

void Node::SetLocalScale(Vec3 value) {
    localScale = value;
    MarkPoseStale();
}

void Node::SetLocalEuler(Vec3 degrees) {
    localEuler = degrees;
    MarkPoseStale();
}

// -1 where the parent's space is mirrored, so that turns run the other way.
float Node::Handedness() const {
    const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
    return outer.x * outer.y < 0 ? -1 : 1;
}

float Node::Rotation() const {
    const float turns = std::fmod((parent ? parent->Rotation() : 0) + Handedness() * localEuler.z, 360.0f);
    // fmod keeps the sign of its input, so -90 is lifted to 270. The second fmod is for tiny
    // negatives, whose sum with 360 can round to 360 itself and must become 0.
    return turns >= 0 ? turns : std::fmod(turns + 360, 360.0f);
}

void Node::SetRotation(float degrees) {
    // Solves Rotation for the local angle. Under a mirrored parent at 30, a wish for 50 gives -20,
    // which Rotation reads back as 30 + 20.
    SetLocalRotation(Handedness() * (degrees - (parent ? parent->Rotation() : 0)));
}

// A stale node's descendants are all stale, so the walk can stop at one.
void Node::MarkPoseStale() {
    if (std::exchange(isPoseStale, true)) return;
    for (Node* child : children) child->MarkPoseStale();
}

const Affine& Node::RefreshPose() const {
    const Vec2 turn = localEuler.z != 0 ? UnitVector(localEuler.z) : Vec2(1, 0);
    Affine local{{turn.x * localScale.x, turn.y * localScale.x},
                 {-turn.y * localScale.y, turn.x * localScale.y},
                 localScale.z,
                 localPosition};
    if (localEuler.x != 0 || localEuler.y != 0) {
        const Vec2 foreshortening(std::cos(Radians(localEuler.y)), std::cos(Radians(localEuler.x)));
        local.xAxis *= foreshortening;
        local.yAxis *= foreshortening;
    }
    toWorld = parent ? parent->ToWorld() * local : local;
    isPoseStale = false;
    return toWorld;
}

}  // namespace engine
