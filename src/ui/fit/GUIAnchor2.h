// Moves and scales its node once, on waking, to make up for a screen whose shape is not the design's 2:3 or 3:2.
#pragma once

#include <string>

#include "engine/Vocabulary.h"

class GUIAnchor2 : public Component {
public:
    // The aspects, exclusive, between which it acts.
    struct Range {
        float min = 0;
        float max = 2;
        std::string ToString() const { return "min(" + text::FromFloat(min) + "), max(" + text::FromFloat(max) + ")"; }
    };
    // One side keeps the distance to that edge; two opposite ones keep the proportion between them.
    struct Anchor {
        bool left = false;
        bool right = false;
        bool top = false;
        bool bottom = false;
    };
    enum class eScaleType { NONE, ALL, HORIZON, ORTH_ALL, ORTH_HORIZON };

    // The main camera when not set.
    Ref<Camera> viewCamera;
    Range range;
    Anchor anchor;
    eScaleType scale = eScaleType::NONE;
    float rate = 1;

    static bool IsPortrate();
    void RecalcLayout();

protected:
    void OnWake() override;

private:
    void LayOutHorizontally(float aspect);
    void LayOutVertically(float aspect);
    float HalfHeight() const { return viewCamera->ViewSize().y / 2; }

    Vec3 position{0};
    Vec3 localScale{1};
    float designAspect = 1.5f;
};
