// A canvas button that grows while it is hovered.
#pragma once

#include "ui/canvas/UButton.h"

class UButtonScale : public UButton {
public:
    Vec3 hoverScale{1.1f};
    float tweenDuration = 0.1f;

    bool IsTweening() const { return tweener.IsRunning(); }

protected:
    // UButton calls this from its OnWake, so the rest scale is the one the node wakes with.
    void Initialize() override { orgScale = Owner().LocalScale(); }
    void OnHoverOver() override { ScaleTo(hoverScale); }
    void OnHoverOut() override { ScaleTo(orgScale); }
    void OnDisable() override {
        // A tween left running would go on changing the scale after the reset below.
        tweener.Kill();
        Owner().SetLocalScale(orgScale);
    }

private:
    void ScaleTo(Vec3 scale) {
        tweener.Kill();
        // A node already at the wanted scale needs no tween.
        if (Owner().LocalScale() != scale) tweener = Owner().Tween().Scale(scale, tweenDuration);
    }

    Tween tweener;
    Vec3 orgScale{1};
};
