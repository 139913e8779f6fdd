/*
 * Scrolls by changing the content's offset. OnPointer moves it directly during a drag or by the
 * wheel; OnFrame measures the speed of a drag and lets the content coast afterwards. Both go
 * through MoveContentTo, which applies the axes and the clamp.
 */
#include "engine/canvas/CanvasScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/world/Node.h"
#include "engine/world/Time.h"

namespace engine {
namespace {

constexpr float kWheelStep = 60;
// What is left of the speed after a second of coasting.
constexpr float kSpeedKept = 0.135f;
constexpr float kRestSpeed = 1;

}  // namespace

bool CanvasScrollView::OnPointer(const PointerEvent& event) {
    if (!content) return false;
    switch (event.kind) {
        case PointerEvent::Kind::Down: StopMovement(); return true;
        case PointerEvent::Kind::BeginDrag:
            isDragging = true;
            dragStartOffset = content->Offset();
            return true;
        case PointerEvent::Kind::Drag:
            if (isDragging) {
                // Measured from the start of the press, so clamped moves do not add up. At 2
                // pixels per unit, 30 pixels move the content 15 units.
                MoveContentTo(dragStartOffset + (event.position - event.pressPosition) / Canvas::PixelsPerUnit());
            }
            return true;
        case PointerEvent::Kind::EndDrag: isDragging = false; return true;
        case PointerEvent::Kind::Wheel:
            if (vertical) MoveContentTo(content->Offset() - Vec2(0, event.delta.y * kWheelStep));
            // When not vertical, the wheel is left for an ancestor.
            return vertical;
        default: return false;
    }
}

void CanvasScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

void CanvasScrollView::OnFrame() {
    const float step = Time::RealDelta();
    if (!content || step <= 0) return;
    if (isDragging) {
        // Smooths the measured speed: a step of 0.02 s blends in a fifth of the new value, and 0.1
        // s or more replaces the old one.
        velocity = Lerp(velocity, (content->Offset() - lastOffset) / step, Clamp01(10 * step));
    } else {
        velocity *= inertia && glm::length(velocity) > kRestSpeed ? std::pow(kSpeedKept, step) : 0;
        // Runs even at zero speed, so a clamped content is brought back in range after a change of
        // size.
        MoveContentTo(content->Offset() + velocity * step);
    }
    if (std::exchange(lastOffset, content->Offset()) != lastOffset) onScrolled();
}

void CanvasScrollView::MoveContentTo(Vec2 offset) {
    const Vec2 axes(horizontal, vertical);
    Vec2 shift = (offset - content->Offset()) * axes;
    if (movement == Movement::Clamped) {
        // The node's position is read below and must match the current offsets.
        content->Place();
        const Rect view = Owner().Get<CanvasRect>().LocalArea();
        const Vec2 place = content->Owner().LocalPosition();
        const Vec2 toTopLeft = view.At(Align::TopLeft) - (place + content->LocalArea().At(Align::TopLeft));
        const Vec2 range = glm::max(content->Size() - view.Size(), Vec2(0));
        // Zero range pins a smaller content to the top left. With a view 400 high and a content of
        // 1000, the content may rise up to 600 above that position.
        shift = glm::clamp(shift, toTopLeft - Vec2(range.x, 0), toTopLeft + Vec2(0, range.y)) * axes;
    }
    if (shift != Vec2(0)) content->SetOffset(content->Offset() + shift);
}

}  // namespace engine
