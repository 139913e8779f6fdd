// Stretches what its node draws to the screen when it starts: a sliced or tiled sprite by its dimensions, in the
// camera's native units, and anything else by its scale.
#pragma once

#include "engine/Vocabulary.h"

class Stretcher : public Component {
public:
    enum class STRETCH_SIDE { VIRTICAL, HORIZONTAL, BOTH };

    Ref<Camera> cam;
    // These two apply to dimensions only.
    STRETCH_SIDE side = STRETCH_SIDE::BOTH;
    bool rateMaintain = true;

    void StretchScale();
    void StretchDimensions(Sprite& sprite) const;
    Sprite* GetDimensionObject() const;

protected:
    void OnStart() override;
};
