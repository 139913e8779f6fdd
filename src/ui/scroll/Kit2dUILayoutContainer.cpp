/*
 * Lays the children out in one pass, keeping a running reach along the stacking axis, and then
 * announces the new size.
 */
#include "ui/scroll/Kit2dUILayoutContainer.h"

void Kit2dUILayoutContainer::Refresh() {
    innerSize = Vec2(0);
    float reach = 0;
    for (Node* child : Owner().Children()) {
        const auto* layout = child->Find<Kit2dUILayout>();
        if (!layout || !child->IsActiveSelf()) continue;
        const Rect& bounds = layout->Bounds();
        const Vec2 corner = horizontal ? Vec2(reach, 0) : Vec2(0, -reach);
        child->SetLocalXY(corner - bounds.At(Align::TopLeft));
        // Spacing counts only between children: heights 2 and 3 with spacing 1 give 6.
        innerSize = glm::max(innerSize, glm::abs(corner) + bounds.Size());
        reach += (horizontal ? bounds.Width() : bounds.Height()) + spacing;
    }
    OnChangeContent();
}
