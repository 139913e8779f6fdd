// A rectangle with a colour at each corner. Call Invalidate() after changing a field of one that has been drawn.
#pragma once

#include <vector>

#include "engine/Vocabulary.h"

class PlaneMeshObject : public Renderer {
public:
    Rect region{{-1, -1}, {1, 1}};
    Rect uv{{0, 0}, {1, 1}};
    Vec2 scale{1};
    // Lower left, upper left, lower right, upper right; used only when there are four.
    std::vector<Color> colors;

    Color color() const { return colors.empty() ? Color::White() : colors.front(); }
    // Does nothing to a plane without colours.
    void SetColor(Color value);

protected:
    void BuildMesh(Mesh& mesh) override;
};
