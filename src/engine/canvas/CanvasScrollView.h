// Moves a canvas rectangle, its content, by dragging or with the wheel. It needs an image on its node or below to be
// hit, and a CanvasClip to hide what lies outside.
#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/PointerListener.h"

namespace engine {

class CanvasScrollView : public Component, public PointerListener {
public:
    // Clamped keeps the view covered by the content, or a smaller content at the view's top left.
    enum class Movement { Unrestricted, Clamped };

    // A child of this node.
    Ref<CanvasRect> content;
    bool horizontal = true;
    bool vertical = true;
    // The content coasts after a drag.
    bool inertia = true;
    Movement movement = Movement::Clamped;
    // In each frame in which the content has moved, whoever moved it.
    Event<> onScrolled;

    void StopMovement() { velocity = Vec2(0); }
    bool OnPointer(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void OnFrame() override;
    void MoveContentTo(Vec2 offset);

    bool isDragging = false;
    Vec2 dragStartOffset{0};
    Vec2 lastOffset{0};
    // Canvas units a second.
    Vec2 velocity{0};
};

}  // namespace engine
