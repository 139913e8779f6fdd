/*
 * Turns a plain colour or the bytes of an image file into packed pixels, and writes such pixels
 * out as PNG. SDL surfaces exist only inside a call. Decoding converts them to four bytes per
 * pixel in red, green, blue, alpha order, which is the layout that reading a colour and saving
 * rely on.
 */
#include "engine/draw/Image.h"

#include <SDL_image.h>

#include <array>
#include <memory>

#include "engine/base/Math.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t ToByte(float channel) {
    // Clamping comes first because a value outside 0 to 255 does not fit a byte; 0.2 becomes 51
    // and 1.5 becomes 255.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

}  // namespace

Image Image::Filled(int width, int height, Color color) {
    const std::array pixel{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    Image image{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = pixel[i % 4];
    return image;
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    Surface decoded(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                    : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                        : nullptr,
                    &SDL_FreeSurface);
    SDL_RWclose(stream);
    // The converted surface replaces the decoded one, and a failed conversion leaves null, which
    // the check below also catches.
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!decoded) return std::nullopt;
    const auto* pixels = static_cast<const std::uint8_t*>(decoded->pixels);
    return Image{decoded->w, decoded->h, {pixels, pixels + std::size_t{4} * decoded->w * decoded->h}};
}

Color Image::At(int x, int y) const {
    // In an image 10 wide, (3, 2) starts at byte 4 * (2 * 10 + 3) = 92.
    const std::uint8_t* pixel = &pixels.at(4 * (static_cast<std::size_t>(y) * width + x));
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2], static_cast<float>(pixel[3]) / 255);
}

bool Image::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, 4 * width, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
