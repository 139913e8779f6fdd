// What the two popup animations share: the panel's rest position, one running sequence, and routines that wait for it.
#pragma once

#include <functional>

#include "ui/popup/IAnimationHandler.h"

class PanelAnimation : public Component, public IAnimationHandler {
public:
    using Action = std::function<void()>;

    Ref<Camera> cam;
    // The panel that moves.
    Ref<Node> target;

    // Each replaces a running animation, whose `onComplete` then never runs.
    virtual void AnimateShow(Action onComplete = {}) = 0;
    virtual void AnimateClose(Action onComplete = {}) = 0;

    // These also end when their animation is replaced, or goes with its popup.
    Routine CoShowAnimation() override { return CoAnimate(this, &PanelAnimation::AnimateShow); }
    Routine CoHideAnimation() override { return CoAnimate(this, &PanelAnimation::AnimateClose); }

    Vec2 GetScreenSize() const { return cam->ViewSize(); }

protected:
    void OnWake() override;
    void KillAnimation();
    Sequence NewSequence();
    void AppendCompletionCheck(const Sequence& sequence, Action onComplete);

    Vec3 originalPos{0};
    Vec2 screenSize{0};

private:
    static Routine CoAnimate(Ref<PanelAnimation> self, void (PanelAnimation::*animate)(Action));

    // Tells a waiting routine that its animation has been replaced.
    int killCount = 0;
};
