/*
 * Builds one quad from the region, its texture coordinates and its corner colours.
 */
#include "ui/mesh/PlaneMeshObject.h"

void PlaneMeshObject::SetColor(Color value) {
    if (value == color()) return;
    std::ranges::fill(colors, value);
    Invalidate();
}

void PlaneMeshObject::BuildMesh(Mesh& mesh) {
    constexpr Vec2 kCorners[] = {Align::BottomLeft, Align::TopLeft, Align::BottomRight, Align::TopRight};
    // Any other number of colours leaves the vertices with a default Color.
    const bool isColored = colors.size() == std::size(kCorners);
    for (size_t i = 0; i < std::size(kCorners); ++i) {
        mesh.vertices.push_back({region.At(kCorners[i]) * scale, uv.At(kCorners[i]), isColored ? colors[i] : Color()});
    }
    // Two triangles that share the diagonal from lower left to upper right.
    mesh.indices = {0, 1, 3, 0, 3, 2};
}
