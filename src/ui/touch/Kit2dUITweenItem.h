// Shrinks a touch item's node evenly while it is pressed, keeping its grown touch box the same size in the world.
#pragma once

#include "ui/touch/Kit2dUIItemControl.h"

class Kit2dUITweenItem : public Kit2dUIItemControl {
public:
    Vec3 onDownScale{0.9f};
    // With 0 or less the scale snaps.
    float tweenDuration = 0.1f;
    // When false the button comes straight back up.
    bool canButtonBeHeldDown = true;
    bool useOnReleaseInsteadOfOnUp = false;

protected:
    void OnWake() override { onUpScale = Owner().LocalScale(); }
    void OnEnable() override;

private:
    void ButtonDown();
    void ButtonUp() { Restart("ScaleTween", ScaleTween(onUpScale)); }
    Routine ScaleTween(Vec3 tweenTargetScale);

    Vec3 onUpScale{1};
};
