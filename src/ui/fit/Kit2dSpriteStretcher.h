// Stretches its node's sprite to the screen's height, its width, or all of it, when it starts.
#pragma once

#include "engine/Vocabulary.h"

namespace Alpha {

class Kit2dSpriteStretcher : public Component {
public:
    enum class STRETCH_SIDE { VIRTICAL, HORIZONTAL, SCREEN };

    bool maintainRate = true;
    // Resizes a sliced or tiled sprite, in the camera's native units, instead of scaling it.
    bool useDimensions = false;
    // The main camera when not set.
    Ref<Camera> targetCamera;

    STRETCH_SIDE StretchSide() const { return stretchSide; }
    void SetStretchSide(STRETCH_SIDE side);

    void Invalidate();
    void StretchToVirtical() { StretchAlong(1); }
    void StretchToHorizontal() { StretchAlong(0); }
    void StretchToScreen();
    // With `needMaintainRate` both fit inside the screen.
    Vec2 GetDimensionsForScreen(bool needMaintainRate) const;
    Vec2 GetScaleForScreen(bool needMaintainRate) const;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void StretchAlong(int axis);

    STRETCH_SIDE stretchSide = STRETCH_SIDE::SCREEN;
    Vec2 defaultSize{0};
    Vec2 defaultDimensions{0};
    Ref<Sprite> sprite;
};

}  // namespace Alpha
