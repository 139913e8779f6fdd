/*
 * Builds a sprite's mesh as a grid of quads. Each axis is divided by itself into strips, which
 * pair a stretch of the sprite with a stretch of the picture; cropping trims the strips, and each
 * row is then combined with each column. Setters that affect the shape mark the mesh stale, so the
 * work is done once however many of them are called.
 */
#include "engine/draw/Sprite.h"

namespace engine {
namespace {

// A strip of the sprite along one axis: where it lies and which part of the picture it shows, both as fractions.
struct Strip {
    float from, to;
    float pictureFrom, pictureTo;
};

std::vector<Strip> Strips(Sprite::Fill fill, float size, float pictureSize, Vec2 borders, float detailScale) {
    // Also keeps the divisions by `size` below from meeting zero.
    if (fill == Sprite::Fill::Stretched || size <= 0 || detailScale <= 0) return {{0, 1, 0, 1}};
    if (fill == Sprite::Fill::Sliced) {
        Vec2 shown = borders * detailScale / size;
        // Borders that do not fit shrink in proportion: 8 and 24 on a size of 16 are 0.5 and 1.5,
        // and become 0.25 and 0.75 with an empty middle.
        shown /= std::max(shown.x + shown.y, 1.0f);
        const Vec2 source = borders / pictureSize;
        return {{0, shown.x, 0, source.x},
                {shown.x, 1 - shown.y, source.x, 1 - source.y},
                {1 - shown.y, 1, 1 - source.y, 1}};
    }
    std::vector<Strip> tiles;
    const float tile = pictureSize * detailScale / size;
    // The last tile may reach past 1, and Crop() cuts it. A picture of 32 on a size of 80 gives
    // tiles of 0.4, the third from 0.8 to 1.2, of which half remains.
    for (float i = 0; i * tile < 1; ++i) tiles.push_back({i * tile, (i + 1) * tile, 0, 1});
    return tiles;
}

void Crop(std::vector<Strip>& strips, float low, float high) {
    low = Clamp01(low);
    high = Clamp01(high);
    // Empty strips must go, as the interpolation below divides by their length. A low end above
    // the high end removes everything.
    std::erase_if(strips, [=](const Strip& strip) {
        return strip.from >= strip.to || strip.to < low || strip.from > high || low > high;
    });
    for (Strip& strip : strips) {
        const auto pictureAt = [strip](float at) {
            // The picture is cut by the same share as the strip: one from 0 to 0.5 that shows 0 to
            // 1, cropped at 0.25, shows 0 to 0.5.
            return Lerp(strip.pictureFrom, strip.pictureTo, (at - strip.from) / (strip.to - strip.from));
        };
        const float from = std::max(strip.from, low);
        const float to = std::min(strip.to, high);
        strip = {from, to, pictureAt(from), pictureAt(to)};
    }
}

}  // namespace

Sprite::Sprite(std::string_view pictureName, Vec2 size) : Sprite(pictureName) {
    SetSize(size);
    // An unknown name leaves no picture, so that is checked first.
    if (picture && picture->border != Vec4(0)) fill = Fill::Sliced;
}

void Sprite::SetPicture(std::string_view name) {
    // Setting the same name again, say every frame, costs no lookup and no rebuilding.
    if (picture && !name.empty() && picture->name == name) return;
    SetPicture(name.empty() ? nullptr : Picture::Named(name));
}

void Sprite::SetPicture(std::shared_ptr<const Picture> value) {
    picture = std::move(value);
    Invalidate();
}

void Sprite::SetSize(Vec2 value) {
    size = value;
    Invalidate();
}

void Sprite::SetPivot(Vec2 value) {
    pivot = value;
    Invalidate();
}

void Sprite::SetFilling(Fill value) {
    fill = value;
    Invalidate();
}

void Sprite::SetScale(Vec2 value) {
    scale = value;
    Invalidate();
}

void Sprite::SetDetailScale(float value) {
    detailScale = value;
    Invalidate();
}

void Sprite::SetCrop(const Rect& fractions) {
    crop = fractions;
    Invalidate();
}

void Sprite::Describe(ClassTable& table) const {
    table.Property("Picture", &Sprite::PictureName);
}

void Sprite::BuildMesh(Mesh& mesh) {
    if (!picture) return;
    // A bare pointer: the sprite's share in the picture keeps the texture alive, and changing the
    // picture marks the mesh stale.
    mesh.texture = picture->texture.get();
    // Puts the pivot at the node's origin: a width of 4 with a pivot of 0.25 reaches from -1 to 3.
    const Rect area{-Pivot() * Size() * scale, (1.0f - Pivot()) * Size() * scale};
    const Vec4 border = picture->border;
    // Borders are stored as left, bottom, right, top, so columns take x and z and rows take y and
    // w.
    std::vector<Strip> columns = Strips(fill, Size().x, picture->size.x, {border.x, border.z}, detailScale);
    std::vector<Strip> rows = Strips(fill, Size().y, picture->size.y, {border.y, border.w}, detailScale);
    Crop(columns, crop.min.x, crop.max.x);
    Crop(rows, crop.min.y, crop.max.y);
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            mesh.AddQuad({area.At({column.from, row.from}), area.At({column.to, row.to})},
                         {picture->uv.At({column.pictureFrom, row.pictureFrom}),
                          picture->uv.At({column.pictureTo, row.pictureTo})});
        }
    }
}

}  // namespace engine
