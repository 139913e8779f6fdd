// Pops a popup's panel in with a small bounce of its size while the backdrop fades in. The hide is immediate.
#pragma once

#include "ui/popup/PanelAnimation.h"

class CustomPopupAnimation : public PanelAnimation {
public:
    Ref<Sprite> bg;
    // The pop waits for the backdrop's fade.
    bool isWaitBgAni = false;
    float bgAniTime = 0.1f;

    void AnimateShow(Action onComplete = {}) override;
    void AnimateClose(Action onComplete = {}) override { NewSequence().OnComplete(std::move(onComplete)); }
    void SkipShowAnimation() override;

protected:
    void OnWake() override;

private:
    Vec3 originalScale{1};
    Color originalBGColor;
};
