/*
 * Appends quads as two triangles each to shared vertex and index lists, and measures the box
 * around the vertices.
 */
#include "engine/draw/Mesh.h"

namespace engine {

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({area.min, uv.min, color});
    vertices.push_back({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
    vertices.push_back({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color});
    vertices.push_back({area.max, uv.max, color});
    // Indices count from the vertices already present: after one quad, the next adds 4, 6, 7 and
    // 4, 7, 5.
    indices.insert(indices.end(), {first, first + 2, first + 3, first, first + 3, first + 1});
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    texture = nullptr;
    untintedVertices = 0;
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starting at a vertex keeps the origin out of the box unless the mesh reaches it.
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds.Enclose(vertex.position);
    return bounds;
}

}  // namespace engine
