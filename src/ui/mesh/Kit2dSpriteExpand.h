// Nine-slices a plain sprite, so that its borders keep their size however far its node is scaled.
#pragma once

#include "ui/mesh/SpriteReshaper.h"

class Kit2dSpriteExpand : public SpriteReshaper {
public:
    // The part that stretches, and the part of the picture that is shown, in fractions.
    Rect marginRate{{0.1f, 0.1f}, {0.9f, 0.9f}};
    Rect uvRate{{0, 0}, {1, 1}};

    void Commit() override;
};
