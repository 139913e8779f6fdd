// Puts its node on a corner, an edge's centre or the centre of a camera's view whenever it is shown.
#pragma once

#include "engine/Vocabulary.h"

class Kit2dCameraAnchor : public Component {
public:
    Ref<Camera> anchorCamera;
    // One of Align's points.
    Vec2 anchorPoint = Align::Center;

    void UpdateTransform() { Owner().SetPosition({anchorCamera->WorldView().At(anchorPoint), Owner().Position().z}); }

protected:
    void OnEnable() override { UpdateTransform(); }
};
