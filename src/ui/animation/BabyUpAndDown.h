// Drops its node in from above whenever it is shown, then lets it float while `baby` rocks.
#pragma once

#include "engine/Vocabulary.h"

class BabyUpAndDown : public Component {
public:
    Ref<Node> baby;
    float duration = 1;

protected:
    void OnWake() override { orgPos = Owner().LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CoAnimateUpAndDown();

    Tween seq;
    Tween seq2;
    Vec3 orgPos{0};
};
