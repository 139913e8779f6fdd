// Draws a picture: at its own size or another, stretched, nine-sliced or tiled, whole or cropped.
#pragma once

#include <optional>

#include "engine/draw/Picture.h"
#include "engine/draw/Renderer.h"

namespace engine {

class Sprite : public Renderer {
public:
    enum class Fill { Stretched, Sliced, Tiled };

    // Draws nothing until it has a picture.
    Sprite() = default;
    explicit Sprite(std::string_view pictureName) { SetPicture(pictureName); }
    // Sliced when the picture has borders, else stretched.
    Sprite(std::string_view pictureName, Vec2 size);

    // The empty name shows nothing.
    void SetPicture(std::string_view name);
    void SetPicture(std::shared_ptr<const Picture> value);
    const Picture* CurrentPicture() const { return picture.get(); }
    std::string PictureName() const { return picture ? picture->name : ""; }

    // In local units; the picture's own size until one is set.
    Vec2 Size() const { return size.value_or(picture ? picture->size : Vec2(0)); }
    void SetSize(Vec2 value);
    // The point of the sprite that lies on the node; the picture's own pivot until one is set.
    Vec2 Pivot() const { return pivot.value_or(picture ? picture->pivot : Align::Center); }
    void SetPivot(Vec2 value);
    Fill Filling() const { return fill; }
    void SetFilling(Fill value);
    // Scales the drawing about the pivot, without touching the node or its children.
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    // Scales the borders of a sliced sprite and the tiles of a tiled one.
    void SetDetailScale(float value);
    // Shows only this part, in fractions of the size: {{0, 0}, {0.3f, 1}} is the left 30 percent.
    void SetCrop(const Rect& fractions);

protected:
    void Describe(ClassTable& table) const override;
    void BuildMesh(Mesh& mesh) override;

private:
    std::shared_ptr<const Picture> picture;
    std::optional<Vec2> size;
    std::optional<Vec2> pivot;
    Vec2 scale{1};
    Rect crop{{0, 0}, {1, 1}};
    float detailScale = 1;
    Fill fill = Fill::Stretched;
};

}  // namespace engine
