// Slides a popup's panel in from an edge of the screen and out towards one, with an elastic ease.
#pragma once

#include "ui/popup/PanelAnimation.h"

// The way the panel moves: a show in direction UP comes from below.
enum class DIRECTION { NONE, UP, DOWN, LEFT, RIGHT, RANDOM };

class PopupAnimation : public PanelAnimation {
public:
    // On for the show, off for the hide.
    Ref<Node> bg;
    DIRECTION showDirection = DIRECTION::NONE;
    DIRECTION closeDirection = DIRECTION::NONE;
    float showDuration = 0.7f;
    float closeDuration = 0.3f;
    Ease showEase = Ease::OutElastic;
    Ease closeEase = Ease::InElastic;

    // The periods of the two elastic eases.
    float AdjustedShowTime() const { return showDuration * 0.625f; }
    float AdjustedCloseTime() const { return closeDuration * 1.625f; }

    void AnimateShow(Action onComplete = {}) override;
    void AnimateClose(Action onComplete = {}) override;
    void SkipShowAnimation() override;
    Vec3 GetRandomDestination() const;

private:
    // A whole screen in that direction.
    Vec3 Travel(DIRECTION direction) const;
};
