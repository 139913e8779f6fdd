// The base of components that, from their start on, draw a reshaped copy of their node's sprite in its place.
#pragma once

#include "engine/Vocabulary.h"

class SpriteReshaper : public Shape {
public:
    // Takes the copy, hides the sprite and commits.
    void Init();
    // Rebuilds the drawing from the copy and the fields.
    virtual void Commit() = 0;

protected:
    void OnStart() override { Init(); }

    // In the sprite's colour. Each quad is lower left, lower right, upper left, upper right.
    Mesh original;
};
