/*
 * Compares the screen's aspect with the design's, and moves or scales the node to suit. The
 * horizontal pass runs for an aspect inside the range that differs from the design's; the vertical
 * pass follows it only when the screen is narrower than the design. Positions are worked out from
 * the one saved on waking, not from the current one.
 */
#include "ui/fit/GUIAnchor2.h"

#include "ui/fit/DeviceRotation.h"

bool GUIAnchor2::IsPortrate() {
    return DeviceRotation::IsPortrait();
}

void GUIAnchor2::OnWake() {
    position = Owner().Position();
    localScale = Owner().LocalScale();
    RecalcLayout();
}

void GUIAnchor2::RecalcLayout() {
    if (!viewCamera) {
        if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom)) Log::Warning("Invalid Camera !!!");
        viewCamera = Camera::Main();
    }
    designAspect = IsPortrate() ? 0.6666667f : 1.5f;
    float aspect = Screen::Aspect();
    // Turns the aspect to the design's orientation before the range is tested: 2 against a
    // portrait design becomes 0.5.
    if ((aspect < 1 && designAspect > 1) || (aspect > 1 && designAspect < 1)) aspect = 1 / aspect;
    if (!viewCamera || aspect == designAspect || aspect <= range.min || aspect >= range.max) return;
    LayOutHorizontally(aspect);
    if (aspect < designAspect) LayOutVertically(aspect);
}

void GUIAnchor2::LayOutHorizontally(float aspect) {
    const float factor = rate * aspect / designAspect;
    if (anchor.left || anchor.right) {
        const float middle = viewCamera->Owner().Position().x;
        // With a half height of 9, a rate of 1 and an aspect of 0.5 against 0.6667, this is 1.5: a
        // left anchor moves right by that much, a right anchor left.
        const float inset = rate * HalfHeight() * (designAspect - aspect);
        const float x = anchor.left && anchor.right ? middle + (position.x - middle) * factor
                                                    : position.x + (anchor.left ? inset : -inset);
        Owner().SetPosition({x, position.y, position.z});
    }
    if (scale == eScaleType::ALL) Owner().SetLocalScale(Owner().LocalScale() * factor);
    if (scale == eScaleType::HORIZON) Owner().SetLocalScale(localScale * Vec3(factor, 1, 1));
}

void GUIAnchor2::LayOutVertically(float aspect) {
    const float factor = rate * designAspect / aspect;
    if (anchor.top || anchor.bottom) {
        const float middle = viewCamera->Owner().Position().y;
        // The same numbers give 9 * (1.3333 - 1) = 3 here, which moves a top anchor up and a
        // bottom anchor down.
        const float outset = rate * HalfHeight() * (designAspect / aspect - 1);
        const float y = anchor.top && anchor.bottom ? middle + (position.y - middle) * factor
                                                    : position.y + (anchor.top ? outset : -outset);
        Owner().SetPosition({position.x, y, position.z});
    }
    if (scale == eScaleType::ORTH_ALL) Owner().SetLocalScale(Owner().LocalScale() * factor);
    if (scale == eScaleType::ORTH_HORIZON) Owner().SetLocalScale(localScale * Vec3(1, factor, 1));
}
