// On a tall screen, moves the child of a camera anchor to where it would be on a screen `standardScreenY` high.
#pragma once

#include "ui/fit/Kit2dCameraAnchor.h"

class AnchorPosition : public Component {
public:
    // A screen is tall at this width-to-height ratio or less: 9:16 is, 640x1136 just is not.
    static constexpr float kTallRatio = 0.56338f;
    static constexpr float kStandardHeight = 20;

    Ref<Camera> kit2dCam;
    Ref<Kit2dCameraAnchor> anchor;
    float standardScreenY = kStandardHeight;

protected:
    void OnEnable() override;
};
