// A picture that can be drawn. Its pixels go to the graphics device when it is first drawn, so a world without a
// window never pays for them.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/Image.h"

struct SDL_Texture;

namespace engine {

class Texture {
public:
    explicit Texture(Image image);
    // A baked atlas page, whose alpha is premultiplied already.
    Texture(std::filesystem::path file, int width, int height);
    // Transparent, to be filled with Write().
    Texture(int width, int height) : width(width), height(height) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }

    // Replaces a part, counted from the upper left.
    void Write(int x, int y, Image image);

private:
    friend class Painter;

    struct Patch {
        int x;
        int y;
        Image image;
    };

    int width;
    int height;
    std::filesystem::path file;
    std::vector<Patch> patches;
    SDL_Texture* uploaded = nullptr;
    // Alive as long as the device that holds `uploaded`.
    std::weak_ptr<void> device;
};

}  // namespace engine
