// Scales its node evenly, when it starts, until everything drawn in it covers the screen.
#pragma once

#include "engine/Vocabulary.h"

class Kit2dStretch : public Component {
public:
    Ref<Camera> cam;

    void StretchScale();
    static Rect GetRenderBound(Node& object);

protected:
    void OnStart() override { StretchScale(); }
};
