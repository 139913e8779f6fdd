// A rectangle of a canvas, placed within its parent's: each corner is an anchor (a fraction of the parent) plus an
// offset. It keeps its node at its pivot, so move the rectangle and not the node; scaling and turning the node are
// fine.
#pragma once

#include "engine/world/Node.h"

namespace engine {

class CanvasRect : public Component {
public:
    // Adds a child that fills its parent, less a margin.
    static Node& AddFilling(Node& parent, std::string name, float margin = 0);
    // Adds a child of a fixed size, whose point `anchor` lies at `offset` from the same point of the parent.
    static Node& AddPinned(Node& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size);

    Vec2 anchorMin = Align::BottomLeft;
    Vec2 anchorMax = Align::TopRight;
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};
    Vec2 pivot = Align::Center;

    // All that places the rectangle within its parent's.
    struct Placing {
        Vec2 anchorMin, anchorMax, offsetMin, offsetMax, pivot;
        bool operator==(const Placing&) const = default;
    };
    Placing CurrentPlacing() const { return {anchorMin, anchorMax, offsetMin, offsetMax, pivot}; }

    Vec2 Size() const;
    // Grows and shrinks about the pivot.
    void SetSize(Vec2 size);
    // The pivot's offset from the anchors.
    Vec2 Offset() const { return offsetMin + (offsetMax - offsetMin) * pivot; }
    void SetOffset(Vec2 offset);

    // Around the node.
    Rect LocalArea() const { return {-Size() * pivot, Size() * (1.0f - pivot)}; }
    // In screen pixels.
    Rect ScreenArea() const;

    // Moves the node to where the rectangle now lies, after those above it. The canvas does this before it draws,
    // whenever a rectangle has changed.
    void Place() const;

protected:
    // A rectangle that comes or goes changes what the canvas must place.
    void OnEnable() override;
    void OnDisable() override;

private:
    Rect ParentArea() const;
};

}  // namespace engine
