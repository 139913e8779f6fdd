// Scales a background to fill the screen when it starts.
#pragma once

#include "engine/Vocabulary.h"

class BGStretch : public Component {
public:
    Ref<Camera> cam;
    // Keeps the proportions, overflowing on one axis.
    bool rateMaintain = true;

    void StretchScale();

protected:
    void OnStart() override { StretchScale(); }
};
