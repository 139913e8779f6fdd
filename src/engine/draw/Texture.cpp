/*
 * Keeps written pixels as patches, premultiplied by their alpha, until the painter uploads them.
 */
#include "engine/draw/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(Image image) : width(image.width), height(image.height) {
    Write(0, 0, std::move(image));
}

Texture::Texture(std::filesystem::path file, int width, int height)
    : width(width), height(height), file(std::move(file)) {}

Texture::~Texture() {
    // Destroying the SDL renderer frees its textures, so this one is destroyed only while the
    // device still lives.
    if (!device.expired()) SDL_DestroyTexture(uploaded);
}

void Texture::Write(int x, int y, Image image) {
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        std::uint8_t* pixel = &image.pixels[i];
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 becomes 101.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    // Keeps a texture that is rewritten but never drawn from piling up.
    if (image.width == width && image.height == height) patches.clear();
    patches.push_back({x, y, std::move(image)});
}

}  // namespace engine
