/*
 * Converts packed colours, edits images pixel by pixel and puts a texture on a canvas of its own.
 * Pixels take four bytes with alpha last, and rows are stored from the top down, while the drawing
 * code counts y from the bottom; DrawScaled translates between the two.
 */
#include <algorithm>

#include "core/extensions/SceneObjectExt.h"
#include "core/toolkit/TWTool.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/draw/Texture.h"
#include "services/diagnostics/Debugger.h"

using engine::Image;

namespace TWCommon {
namespace {

constexpr int kBytesPerPixel = 4;

// Nearest sampling, counted from the lower left of both pictures.
void DrawScaled(const Image& source, Image& target, int left, int bottom, int width, int height) {
    if (source.pixels.empty()) return;
    const auto offset = [](const Image& image, int x, int y) {
        // In a 2 by 2 image the lower left pixel is the third one stored, at byte 8.
        return ((image.height - 1 - y) * image.width + x) * kBytesPerPixel;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Multiplying before dividing keeps the fraction: a source 2 wide drawn 4 wide reads
            // columns 0, 0, 1, 1.
            const int from = offset(source, x * source.width / width, y * source.height / height);
            std::copy_n(&source.pixels[from], kBytesPerPixel, &target.pixels[offset(target, left + x, bottom + y)]);
        }
    }
}

}  // namespace

// Alpha sits in the top byte: 0x80FF0000 is red with alpha 128.
ByteColor TWTool::UIntToColor(std::uint32_t color) {
    const auto byte = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    return {.r = byte(16), .g = byte(8), .b = byte(0), .a = byte(24)};
}

std::uint32_t TWTool::ColorToUInt(ByteColor color) {
    // Alpha is widened first, because a byte shifted as int by 24 would reach the sign bit.
    return std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

std::shared_ptr<engine::Texture> TWTool::CreateDummyTexture(int width, int height, Color color) {
    return std::make_shared<engine::Texture>(Image::Filled(width, height, color));
}

Sprite& TWTool::MakeGUITexture(std::shared_ptr<engine::Texture> tex, float screenScaleHeight) {
    const float textureAspect = static_cast<float>(tex->Width()) / static_cast<float>(tex->Height());
    // The width share follows from the height share so that the texture keeps its shape. A 200 by
    // 100 texture at half the height of a screen with aspect 2 gets 2 * 0.5 / 2, half the width.
    const Vec2 share{textureAspect * screenScaleHeight / Screen::Aspect(), screenScaleHeight};

    Node& canvas = Tarnwell::SceneObjectExt::CreateTemporaryObjectWithComponent<engine::Canvas>().Owner();
    Node& element = engine::CanvasRect::AddFilling(canvas, "texture");
    element.Get<engine::CanvasRect>().anchorMax = share;
    auto& image = element.Add<engine::CanvasImage>();
    image.catchesPointer = false;
    image.SetPicture(Picture::Of(std::move(tex), share));
    return image;
}

void TWTool::MergeTexture2D(Image* _this, const std::vector<Image>* textures, int xCount, int yCount) {
    Debugger::Assert(_this != nullptr);
    Debugger::Assert(textures != nullptr);
    if (!_this || !textures) return;

    // Drawing into a separate image keeps the target's pixels readable until the end, in case it
    // is also one of the sources.
    Image merged = Image::Filled(_this->width, _this->height, Color::Clear());
    // Textures beyond the grid are left out. A zero or negative count gives no cells, which also
    // keeps the divisions below from running with 0.
    const int cellCount = xCount > 0 ? std::min(static_cast<int>(textures->size()), xCount * yCount) : 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int width = merged.width / xCount;
        const int height = merged.height / yCount;
        // Cell 0 is at the upper left. Sizes are cut to whole pixels, so 100 pixels in 3 columns
        // leave one clear column at the right; spare rows stay clear at the top.
        DrawScaled((*textures)[cell], merged, cell % xCount * width, (yCount - 1 - cell / xCount) * height, width,
                   height);
    }
    *_this = std::move(merged);
}

void TWTool::ConvertToNonTransparent(Image* _this) {
    Debugger::Assert(_this != nullptr);
    if (!_this) return;
    for (std::size_t alpha = kBytesPerPixel - 1; alpha < _this->pixels.size(); alpha += kBytesPerPixel) {
        _this->pixels[alpha] = 255;
    }
}

}  // namespace TWCommon
