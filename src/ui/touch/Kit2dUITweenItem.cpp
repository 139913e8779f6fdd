/*
 * Runs press and release under one routine name, so a new scale tween takes over from the one
 * under way.
 */
#include "ui/touch/Kit2dUITweenItem.h"

#include "ui/touch/Kit2dUITime.h"

void Kit2dUITweenItem::OnEnable() {
    if (uiItem) uiItem->OnDown.Subscribe(*this, &Kit2dUITweenItem::ButtonDown);
    if (uiItem && canButtonBeHeldDown) {
        (useOnReleaseInsteadOfOnUp ? uiItem->OnRelease : uiItem->OnUp).Subscribe(*this, &Kit2dUITweenItem::ButtonUp);
    }
    Owner().SetLocalScale(onUpScale);
}

void Kit2dUITweenItem::ButtonDown() {
    Owner().SetLocalScale(onUpScale);
    Restart("ScaleTween", ScaleTween(onDownScale));
}

Routine Kit2dUITweenItem::ScaleTween(Vec3 tweenTargetScale) {
    const Vec3 start = Owner().LocalScale();
    co_await Kit2dUITime::CoRamp(tweenDuration,
                                 [&](float t) { Owner().SetLocalScale(Lerp(start, tweenTargetScale, t)); });
    // The box grows by the inverse of the shrink: from 1 to 0.9 the factor is about 1.11. A target
    // of 0 would divide by zero.
    if (tweenTargetScale.x != 0) uiItem->SetColliderSize(onUpScale.x / tweenTargetScale.x);
    // The nested call targets onUpScale, so it goes no deeper.
    if (!canButtonBeHeldDown && tweenTargetScale != onUpScale) co_await ScaleTween(onUpScale);
}
