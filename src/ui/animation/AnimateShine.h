// Turns a ray or glow slowly and endlessly.
#pragma once

#include "engine/Vocabulary.h"

class AnimateShine : public Component {
public:
    // Of a quarter turn.
    float animateSec = 8;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CoAnimateShine();

    Tween turn;
};
