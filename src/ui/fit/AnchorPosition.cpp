/*
 * Moves the node vertically by half of what the view's height differs from the standard one: with
 * 24 against 20, a bottom anchor's child rises by 2.
 */
#include "ui/fit/AnchorPosition.h"

void AnchorPosition::OnEnable() {
    const Vec2 view = kit2dCam->ViewSize();
    if (view.x / view.y > kTallRatio) return;
    if (view.y < standardScreenY) standardScreenY = kStandardHeight;
    const float shift = (view.y - standardScreenY) / 2;
    if (anchor->anchorPoint.y == Align::Bottom.y) Owner().SetLocalPosition({0, shift, 0});
    if (anchor->anchorPoint.y == Align::Top.y) Owner().SetLocalPosition({0, -shift, 0});
}
