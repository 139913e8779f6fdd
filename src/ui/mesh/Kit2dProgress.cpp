/*
 * Draws a sprite up to a percentage of its width. BuildMesh() has two ways: a sliced sprite is
 * built whole by the base class and its vertices are then moved, while any other becomes one quad,
 * shortened by GetVertices() and given a matching part of the picture by SetUvs(). The setters
 * only invalidate, which leaves the work to the next build.
 */
#include "ui/mesh/Kit2dProgress.h"

#include "engine/draw/Texture.h"

Kit2dProgress& Kit2dProgress::AddComponent(Node& node, std::string_view pictureName) {
    return node.Add<Kit2dProgress>(pictureName);
}

Kit2dProgress& Kit2dProgress::CreateFromTexture(std::shared_ptr<engine::Texture> texture, Vec2 size) {
    auto& progress = Node::Create("Kit2dProgress").Add<Kit2dProgress>();
    progress.SetPicture(Picture::Of(std::move(texture), size));
    return progress;
}

void Kit2dProgress::Describe(ClassTable& table) const {
    Sprite::Describe(table);
    table.Property("Percent", &Kit2dProgress::percent).Property("IsLeftDraw", &Kit2dProgress::isLeftDraw);
}

void Kit2dProgress::SetPercent(float value) {
    percent = value;
    Invalidate();
}

void Kit2dProgress::SetIsLeftDraw(bool value) {
    if (std::exchange(isLeftDraw, value) != value) Invalidate();
}

// Only the right edge moves: from -10 to 10 at 25 percent, it lies at -5.
Kit2dProgress::Corners Kit2dProgress::GetVertices(const Corners& positions, Vec2 spriteScale) const {
    const Vec2 low = positions.front() * spriteScale;
    const Vec2 high = positions.back() * spriteScale;
    const float right = Lerp(low.x, high.x, Fraction());
    return {low, Vec2(right, low.y), Vec2(low.x, high.y), Vec2(right, high.y)};
}

// Cuts the texture coordinates by the same share as the quad, so that the picture is not squeezed.
// For u from 0 to 1 at 25 percent, a left draw moves the right corners to 0.25, and otherwise the
// left corners move to 0.75. `isRotated` cuts along v instead of u.
Kit2dProgress::Corners Kit2dProgress::SetUvs(const Corners& uvs, bool isRotated) const {
    const int along = isRotated ? 1 : 0;
    const float cut = Lerp(uvs.front()[along], uvs.back()[along], isLeftDraw ? Fraction() : 1 - Fraction());
    const int moved = isLeftDraw ? 1 : 0;
    Corners result = uvs;
    result[moved][along] = result[moved + 2][along] = cut;
    return result;
}

void Kit2dProgress::BuildMesh(Mesh& mesh) {
    const Picture* shown = CurrentPicture();
    if (!shown) return;
    // Texture coordinates stay as the base built them here, so isLeftDraw has no effect on a
    // sliced sprite.
    if (Filling() == Fill::Sliced) {
        Sprite::BuildMesh(mesh);
        return ShortenSlices(mesh);
    }
    const auto cornersOf = [](const Rect& rect) {
        return Corners{rect.min, rect.At(Align::BottomRight), rect.At(Align::TopLeft), rect.max};
    };
    const Corners positions = GetVertices(cornersOf({-Size() * Pivot(), Size() * (1.0f - Pivot())}), Scale());
    const Corners uvs = SetUvs(cornersOf(shown->uv), false);
    mesh.texture = shown->texture.get();
    mesh.AddQuad({positions.front(), positions.back()}, {uvs.front(), uvs.back()});
}

// Moves the right end towards the left one; once they meet, both are squeezed.
void Kit2dProgress::ShortenSlices(Mesh& mesh) const {
    const Rect whole = mesh.Bounds();
    const float middle = whole.Center().x;
    float ends = 0;
    for (const engine::Vertex& vertex : mesh.vertices) {
        // The vertices nearest the middle decide: with columns at 0, 20, 80 and 100 this gives 100
        // - 2 * 30 = 40, the width of both ends together.
        ends = std::max(ends, whole.Width() - 2 * std::abs(vertex.position.x - middle));
    }
    const float length = whole.Width() * Fraction();
    // With those columns, 50 percent leaves the ends whole and puts the column at 80 on 30. At 10
    // percent the squeeze is 10 / 40, and both inner columns meet at 5. A mesh without width keeps
    // 1, which avoids 0 / 0.
    const float squeeze = length < ends ? length / ends : 1;
    for (engine::Vertex& vertex : mesh.vertices) {
        float& x = vertex.position.x;
        x = whole.min.x + (x <= middle ? (x - whole.min.x) * squeeze : length - (whole.max.x - x) * squeeze);
    }
}
