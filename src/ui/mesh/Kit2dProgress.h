// A sprite that fills from its left edge. A nine-sliced one keeps both of its ends at any fill.
#pragma once

#include <array>

#include "engine/Vocabulary.h"

class Kit2dProgress : public Sprite {
public:
    // Lower left, lower right, upper left, upper right.
    using Corners = std::array<Vec2, 4>;

    using Sprite::Sprite;
    static Kit2dProgress& AddComponent(Node& node, std::string_view pictureName);
    // On a new root node.
    static Kit2dProgress& CreateFromTexture(std::shared_ptr<engine::Texture> texture, Vec2 size);

    // 0 to 100; other values are kept, and drawn as the nearer end.
    float Percent() const { return percent; }
    void SetPercent(float value);
    // True cuts the picture on the right; false slides it, so that its right end stays visible.
    bool IsLeftDraw() const { return isLeftDraw; }
    void SetIsLeftDraw(bool value);

    Corners GetVertices(const Corners& positions, Vec2 spriteScale) const;
    Corners SetUvs(const Corners& uvs, bool isRotated) const;

protected:
    void Describe(ClassTable& table) const override;
    void BuildMesh(Mesh& mesh) override;

private:
    float Fraction() const { return Clamp01(percent / 100); }
    void ShortenSlices(Mesh& mesh) const;

    float percent = 0;
    bool isLeftDraw = false;
};
