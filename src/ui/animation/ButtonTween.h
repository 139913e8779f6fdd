// The springy press of a touch button.
#pragma once

#include "ui/touch/Kit2dUIItemControl.h"

class ButtonTween : public Kit2dUIItemControl {
public:
    Vec3 onDownScale{0.9f};
    // Of each spring; with 0 or less the scale snaps.
    float tweenDuration = 1.3f;

    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp = state; }

protected:
    // The rest size is whatever the node has on waking.
    void OnWake() override { onUpScale = Owner().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void ButtonDown();
    void ButtonUp() { SpringTo(onUpScale); }
    void SpringTo(Vec3 scale);
    void TweenButton();
    void OnCompleteTween() { internalTweenInProgress = false; }

    Vec3 onUpScale{1};
    Vec3 tweenTargetScale{1};
    // Read in OnEnable, so a change while the button is enabled does not move the subscription.
    bool useOnReleaseInsteadOfOnUp = false;
    // Set once a spring has started; cleared when it completes or when the button is enabled
    // again.
    bool internalTweenInProgress = false;
    Tween spring;
};
