// Draws a mesh that is given to it.
#pragma once

#include "engine/draw/Renderer.h"

namespace engine {

class Shape : public Renderer {
public:
    Shape() = default;
    explicit Shape(Mesh mesh) : source(std::move(mesh)) {}
    // A plain rectangle around the node.
    Shape(Vec2 size, Color color) {
        source.AddQuad(Rect::Around({0, 0}, size));
        SetTint(color);
    }

    void SetMesh(Mesh mesh) {
        source = std::move(mesh);
        Invalidate();
    }

protected:
    void BuildMesh(Mesh& mesh) override { mesh = source; }

private:
    Mesh source;
};

}  // namespace engine
