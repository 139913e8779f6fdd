/*
 * Decides at the start of a drag whether this view scrolls or the listeners above it take over,
 * and keeps to that choice until the drag ends.
 */
#include "ui/canvas/UScrollRect.h"

bool UScrollRect::OnPointer(const engine::PointerEvent& event) {
    using enum engine::PointerEvent::Kind;
    const auto forward = [&event](auto& handler) { handler.OnPointer(event); };
    // A press may become a drag, so it stops the views above too.
    if (event.kind == Down) DoForParents<CanvasScrollView>(forward);
    if (event.kind == BeginDrag) {
        // In a view that scrolls only vertically, a drag of (30, 10) goes to the parents; (10, 10)
        // is a tie and stays here.
        const Vec2 way = glm::abs(event.position - event.pressPosition);
        routeToParent = (!horizontal && way.x > way.y) || (!vertical && way.y > way.x);
    }
    if (!routeToParent || (event.kind != BeginDrag && event.kind != Drag && event.kind != EndDrag)) {
        return CanvasScrollView::OnPointer(event);
    }
    DoForParents<PointerListener>(forward);
    if (event.kind == EndDrag) routeToParent = false;
    return true;
}
