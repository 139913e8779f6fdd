#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

// An 8-bit RGBA picture with premultiplied alpha, top row first.
class Image {
public:
    // A fully transparent picture.
    Image(int width, int height);

    // Reads an ordinary (straight alpha) PNG file.
    static Image Load(const std::filesystem::path& file);

    // Writes the bare pixels as they are, premultiplied, so that the game can load them without decoding.
    void Save(const std::filesystem::path& file) const;

    // Copies `source` to (x, y) and repeats its outermost pixels `margin` times around it, so that filtering at a
    // sprite's edge never reads its neighbour.
    void PasteExtruded(const Image& source, int x, int y, int margin);

    int Width() const { return width; }
    int Height() const { return height; }

private:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace bake
