// Bobs its node whenever the node is shown.
#pragma once

#include "engine/Vocabulary.h"

class AnimateUpDown : public Component {
public:
    Vec3 offset{0, 0.15f, 0};
    // Of each way, and of the rest after a bob.
    float duration = 1;
    float delay = 0;

    void StartAnimation();
    void StopAnimation() { seq.Kill(); }

protected:
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

private:
    void UpDown();

    Tween seq;
    // Taken at the first start.
    std::optional<Vec3> orgPosition;
};
