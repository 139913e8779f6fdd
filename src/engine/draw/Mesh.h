// Coloured, optionally textured triangles in a node's local space.
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

class Texture;

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Null for plain colour.
    Texture* texture = nullptr;
    // The first so many vertices take only the alpha of the renderer's tint.
    std::size_t untintedVertices = 0;

    // The corners are added as lower left, lower right, upper left, upper right.
    void AddQuad(const Rect& area, const Rect& uv = {}, Color color = {});
    void Clear();
    Rect Bounds() const;
};

}  // namespace engine
