// Fills its node's canvas rectangle with a picture (sliced when that has borders) or, without one, with its tint.
#pragma once

#include "engine/draw/Sprite.h"

namespace engine {

class CanvasImage : public Sprite {
public:
    explicit CanvasImage(Color color) { SetTint(color); }
    explicit CanvasImage(std::string_view pictureName = {}) : Sprite(pictureName) {}

    // Presses on it go to its node, or up from there, and not to the game.
    bool catchesPointer = true;

    Rect LocalBounds() override;

protected:
    void BuildMesh(Mesh& mesh) override;
    void PrepareToDraw(float pixelsPerUnit) override;

private:
    Rect builtArea;
};

}  // namespace engine
