/*
 * Decodes PNG files with stb_image into premultiplied pixels, pastes them into larger pictures and
 * writes the result as raw bytes. Load does the premultiplying, so PasteExtruded and Save just
 * move pixels.
 */
#include "Image.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma clang diagnostic pop

namespace bake {
namespace {

constexpr int kChannels = 4;

// Adding 127 rounds to nearest: 150 at alpha 100 gives 15127 / 255 = 59, where plain division
// would give 58.
std::uint8_t Multiply(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

Image::Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

Image Image::Load(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    // Asking for kChannels makes stb_image deliver four bytes per pixel whatever the file holds.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &width, &height, nullptr, kChannels),
                                                         stbi_image_free);
    if (!data) throw std::runtime_error(file.string() + ": " + stbi_failure_reason());

    Image image(width, height);
    const stbi_uc* in = data.get();
    for (Pixel& pixel : image.pixels) {
        pixel = {Multiply(in[0], in[3]), Multiply(in[1], in[3]), Multiply(in[2], in[3]), in[3]};
        in += kChannels;
    }
    return image;
}

void Image::Save(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(pixels.data()), std::ssize(pixels) * kChannels);
    // Flushing before the test brings out errors of buffered writes, and a failed open shows here
    // too.
    if (!stream.flush()) {
        throw std::runtime_error(file.string() + ": cannot write");
    }
}

// The caller must leave `margin` pixels free on all four sides of the target rect within this
// picture.
void Image::PasteExtruded(const Image& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height + margin; ++row) {
        // Clamping repeats the first and last rows in the margin, which also fills the corners.
        const Pixel* from = &source.pixels[std::clamp(row, 0, source.height - 1) * source.width];
        Pixel* to = &pixels[(y + row) * width + x];
        std::fill_n(to - margin, margin, from[0]);
        std::copy_n(from, source.width, to);
        std::fill_n(to + source.width, margin, from[source.width - 1]);
    }
}

}  // namespace bake
