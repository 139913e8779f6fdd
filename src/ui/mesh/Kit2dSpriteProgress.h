// Cuts every quad of its node's sprite at a value between a minimum and a maximum. Commit after changing the value.
#pragma once

#include "ui/mesh/SpriteReshaper.h"

class Kit2dSpriteProgress : public SpriteReshaper {
public:
    // From left to right, or from bottom to top.
    enum class eSTYLE { eLANDSCAPE, ePORTRATE };

    eSTYLE eStyle = eSTYLE::eLANDSCAPE;
    float min = 0;
    float max = 10;
    float value = 10;

    void Commit() override;
};
