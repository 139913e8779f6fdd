/*
 * Derives a rectangle from its parent's area, its anchors and its offsets, and moves its node to
 * the pivot. Sizes come from the parent chain on demand, while node positions are right only after
 * Place, which ScreenArea therefore calls first.
 */
#include "engine/canvas/CanvasRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/world/WorldState.h"

namespace engine {

Node& CanvasRect::AddFilling(Node& parent, std::string name, float margin) {
    Node& node = parent.AddChild(std::move(name));
    auto& rect = node.Add<CanvasRect>();
    rect.offsetMin = Vec2(margin);
    rect.offsetMax = Vec2(-margin);
    return node;
}

Node& CanvasRect::AddPinned(Node& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    auto& rect = node.Add<CanvasRect>();
    rect.anchorMin = rect.anchorMax = anchor;
    // With anchor (1, 1), offset (-10, -10) and size 100x50, the offsets become (-110, -60) and
    // (-10, -10): the top right corner lies 10 units inside the parent's.
    rect.offsetMin = offset - size * anchor;
    rect.offsetMax = rect.offsetMin + size;
    return node;
}

void CanvasRect::OnEnable() {
    ++World::Get().State().canvasRectChanges;
}

void CanvasRect::OnDisable() {
    ++World::Get().State().canvasRectChanges;
}

Rect CanvasRect::ParentArea() const {
    // Looks at the direct parent alone. A canvas root, or a node whose parent has no rectangle,
    // gets the whole canvas centred on zero.
    const CanvasRect* parent =
        Owner().Parent() && !Owner().Find<Canvas>() ? Owner().Parent()->Find<CanvasRect>() : nullptr;
    return parent ? parent->LocalArea() : Rect::Around({0, 0}, Canvas::Size());
}

Vec2 CanvasRect::Size() const {
    return ParentArea().Size() * (anchorMax - anchorMin) + offsetMax - offsetMin;
}

void CanvasRect::SetSize(Vec2 size) {
    // Growing from 100 to 140 with pivot 0.25 moves the low side by -10 and the high side by 30,
    // which leaves Offset unchanged.
    const Vec2 growth = size - Size();
    offsetMin -= growth * pivot;
    offsetMax += growth * (1.0f - pivot);
}

void CanvasRect::SetOffset(Vec2 offset) {
    const Vec2 shift = offset - Offset();
    offsetMin += shift;
    offsetMax += shift;
}

Rect CanvasRect::ScreenArea() const {
    Place();
    return Owner().ToWorld().Map(LocalArea());
}

void CanvasRect::Place() const {
    Node& node = Owner();
    Vec2 position = ParentArea().At(anchorMin + (anchorMax - anchorMin) * pivot) + Offset();
    if (node.Find<Canvas>()) {
        // The middle of the screen in pixels, turned into the parent's space below if the root
        // hangs from a node.
        position = Canvas::Size() * Canvas::PixelsPerUnit() / 2.0f;
        if (node.LocalScale().x != Canvas::PixelsPerUnit()) node.SetLocalScale(Canvas::PixelsPerUnit());
        if (node.Parent()) position = node.Parent()->WorldToLocal(Vec3(position, 0));
    } else if (const CanvasRect* above = node.Parent() ? node.Parent()->FindAbove<CanvasRect>() : nullptr) {
        // Climbs to the root, so the node's world transform is current even before a layout.
        above->Place();
    }
    if (Vec2(node.LocalPosition()) != position) node.SetLocalXY(position);
}

}  // namespace engine
