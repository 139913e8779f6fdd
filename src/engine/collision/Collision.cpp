/*
 * Keeps the live colliders in one list in the world's state and answers each query by testing them
 * in turn. Ray looks at boxes that are not walls, while Overlap and ReportContacts deal with
 * circles and walls. Disabling a collider reorders the list, so results are sorted before anyone
 * sees them. ReportContacts gathers all new contacts first and calls components afterwards, since
 * those calls may change the list.
 */
#include "engine/collision/Collision.h"

#include "engine/base/Log.h"
#include "engine/draw/ClipArea.h"
#include "engine/world/WorldState.h"

namespace engine {
namespace {

std::vector<Collider*>& LiveColliders() {
    return World::Get().State().colliders;
}

HitBox* AsBox(Collider* collider) {
    return collider->IsCircle() ? nullptr : static_cast<HitBox*>(collider);
}

void SortByAge(auto& colliders) {
    std::ranges::sort(colliders, {}, &Object::Id);
}

}  // namespace

void Collider::OnEnable() {
    listIndex = LiveColliders().size();
    LiveColliders().push_back(this);
}

void Collider::OnDisable() {
    std::vector<Collider*>& live = LiveColliders();
    // The last collider fills the gap and learns its new index, so removal needs no search:
    // disabling A in A, B, C leaves C, B.
    live[listIndex] = live.back();
    live[listIndex]->listIndex = listIndex;
    live.pop_back();
}

bool HitBox::Touches(Vec2 point, float radius) const {
    const Affine& pose = Owner().ToWorld();
    // A node scaled to nothing has no inverse to map the point with, so its box touches nothing.
    if (pose.Determinant() == 0) return false;
    const Rect box = Rect::Around(center, glm::abs(Vec2(size)));
    const Vec2 local = pose.Unmap(Vec3(point, 0));
    if (box.Contains(local)) return true;
    // The point is clamped in local space but the distance is measured in the world, as the radius
    // is. For an unscaled 2 by 2 box at the origin, (3, 0) clamps to (1, 0), so a radius of 2 just
    // touches.
    return radius > 0 && glm::distance(pose.Map(glm::clamp(local, box.min, box.max)), point) <= radius;
}

float HitCircle::WorldRadius() const {
    const Affine& pose = Owner().ToWorld();
    // The larger axis counts, so it stays a circle under uneven scale: radius 0.5 scaled by 2 and
    // 3 gives 1.5.
    return radius * std::max(glm::length(pose.xAxis), glm::length(pose.yAxis));
}

void HitCircle::OnDisable() {
    Collider::OnDisable();
    // A circle that is enabled again on a wall thus begins a new contact.
    touchedWalls.clear();
}

std::vector<HitBox*> Collision::Ray(Vec2 worldPoint, LayerMask layers) {
    std::vector<HitBox*> hits;
    for (Collider* collider : LiveColliders()) {
        HitBox* box = AsBox(collider);
        if (!box || box->isWall || !(layers & MaskOf(box->Owner().Layer()))) continue;
        if (box->Touches(worldPoint, 0) && ClipArea::Admits(box->Owner(), worldPoint)) hits.push_back(box);
    }
    // A smaller z is nearer; the negated id puts 7 before 4 at equal depth.
    std::ranges::sort(hits, {}, [](const HitBox* box) { return std::pair(box->FrontZ(), -box->Id()); });
    return hits;
}

std::vector<Collider*> Collision::Overlap(Vec2 center, float radius) {
    std::vector<Collider*> hits;
    for (Collider* collider : LiveColliders()) {
        const HitBox* box = AsBox(collider);
        if ((!box || box->isWall) && collider->Touches(center, radius)) hits.push_back(collider);
    }
    SortByAge(hits);
    return hits;
}

void Collision::ReportContacts() {
    std::vector<std::pair<HitBox*, Rect>> walls;
    for (Collider* collider : LiveColliders()) {
        if (HitBox* box = AsBox(collider); box && box->isWall) walls.emplace_back(box, box->Bounds());
    }
    if (walls.empty()) return;

    std::vector<std::pair<HitCircle*, HitBox*>> begun;
    for (Collider* collider : LiveColliders()) {
        if (!collider->IsCircle()) continue;
        auto* circle = static_cast<HitCircle*>(collider);
        const Rect bounds = circle->Bounds();
        // Takes the walls of the previous pass and starts an empty list. A wall found in both is
        // no new contact, and one that was left is forgotten, so touching it again counts.
        const std::vector<int> before = std::exchange(circle->touchedWalls, {});
        for (const auto& [wall, wallBounds] : walls) {
            if (!bounds.Overlaps(wallBounds) || !wall->Touches(circle->WorldCenter(), circle->WorldRadius())) continue;
            circle->touchedWalls.push_back(wall->Id());
            if (std::ranges::find(before, wall->Id()) == before.end()) begun.emplace_back(circle, wall);
        }
    }

    std::ranges::sort(begun, {}, [](const auto& pair) { return std::pair(pair.first->Id(), pair.second->Id()); });
    for (const auto& [circle, wall] : begun) {
        const auto& components = circle->Owner().Components();
        // The size is read anew at each step, as OnContact may add components, and the rest are
        // skipped once the circle is not live.
        for (std::size_t i = 0; i < components.size() && circle->IsLive(); ++i) {
            Guarded([&] { components[i]->OnContact(*wall); });
        }
    }
}

}  // namespace engine
