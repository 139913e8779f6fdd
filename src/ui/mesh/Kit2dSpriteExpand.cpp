/*
 * Replaces the sprite's quad with a grid of 16 vertices and nine cells. The grid's places are
 * corrected for the node's scale while its cuts in the picture are not, so the borders come out at
 * their unscaled size. Commit() has to run again after the scale or a field changes.
 */
#include "ui/mesh/Kit2dSpriteExpand.h"

#include <array>

namespace {

constexpr int kLines = 4;

// The fractions at which the grid's columns (x) and rows (y) lie.
std::array<Vec2, kLines> GridLines(const Rect& middle, Vec2 scale) {
    // Margins of 0.1 and 0.9 at scale 2 give 0, 0.05, 0.95 and 1; the node's scale then doubles
    // each 0.05 border back to 0.1.
    return {Vec2(0), middle.min / scale, 1.0f - (1.0f - middle.max) / scale, Vec2(1)};
}

}  // namespace

void Kit2dSpriteExpand::Commit() {
    const Vec2 scale = glm::abs(Owner().LocalScale());
    // Without a quad there is nothing to slice, and a zero scale would divide by zero; the drawing
    // stays as it was.
    if (original.vertices.size() < 4 || scale.x == 0 || scale.y == 0) return;
    const engine::Vertex& low = original.vertices[0];
    const engine::Vertex& high = original.vertices[3];
    const Rect area{low.position, high.position};
    const Rect picture{low.uv, high.uv};
    const auto places = GridLines(marginRate, scale);
    const auto cuts = GridLines(marginRate, Vec2(1));

    Mesh grid{.texture = original.texture};
    for (int row = 0; row < kLines; ++row) {
        for (int column = 0; column < kLines; ++column) {
            grid.vertices.push_back({area.At({places[column].x, places[row].y}),
                                     picture.At(uvRate.At({cuts[column].x, cuts[row].y})), low.color});
            const int v = kLines * row + column;
            // The last row and column only close the cells before them.
            if (row < kLines - 1 && column < kLines - 1) {
                grid.indices.insert(grid.indices.end(), {v, v + kLines, v + kLines + 1, v, v + kLines + 1, v + 1});
            }
        }
    }
    SetMesh(std::move(grid));
}
