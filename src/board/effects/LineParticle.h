#pragma once

#include <vector>

#include "engine/Vocabulary.h"

// Speed lines: while its node is active, each streak sweeps from right to left over and over, every time with a new
// picture, length and speed.
class LineParticle : public Component {
public:
    std::vector<Ref<Sprite>> particleList;
    float leftX = -22;
    float rightX = 8;

    void StartAnimation();
    void StopAnimation();

protected:
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

private:
    void Sweep(std::size_t index);
};
