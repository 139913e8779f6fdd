// Turns its node about its three axes, in degrees a second.
#pragma once

#include "engine/Vocabulary.h"

class ShineRotate : public Component {
public:
    float xSpeed = 0;
    float ySpeed = 0;
    float zSpeed = 0;

private:
    void OnFrame() override {
        Owner().SetLocalEuler(glm::mod(Owner().LocalEuler() + Vec3(xSpeed, ySpeed, zSpeed) * Time::Delta(), 360.0f));
    }
};
