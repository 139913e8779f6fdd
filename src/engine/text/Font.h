// The game's font with its fallback: the measures that text is laid out by, and the glyphs that it is drawn with, made
// on demand at the pixel size that they are shown at. Measures are in ems.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/base/Math.h"
#include "engine/draw/Texture.h"

struct _TTF_Font;

namespace engine {

class Font {
public:
    // The height of a capital. A line is centred on its capitals, so that a label sits well on a button.
    static constexpr float kCapHeight = 0.73f;

    struct Glyph {
        // Relative to the pen on the baseline; empty for a blank.
        Rect area;
        Rect uv;
    };

    static Font& Get();
    // The pixel size to draw an em of that many pixels with. There are few, so that a growing label needs few glyphs.
    static int RasterSizeFor(float pixelsPerEm);

    float Advance(char32_t code);
    // With an outline of that many pixels, the glyph is the outline alone.
    Glyph GlyphOf(char32_t code, int rasterSize, int outline);

    Texture& Page() { return page; }
    // Goes up when the page was full and has been emptied: earlier glyphs are void.
    int Generation() const { return generation; }
    // Between frames.
    void MakeRoom();

private:
    Font();
    _TTF_Font* Face(bool isFallback, int size, int outline);
    _TTF_Font* FaceFor(char32_t code, int size, int outline);
    Glyph Rasterise(char32_t code, int rasterSize, int outline);
    Rect Store(Image image);

    std::map<std::tuple<bool, int, int>, std::shared_ptr<_TTF_Font>> faces;
    std::map<char32_t, float> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    Texture page;
    // Rows of glyphs of like height.
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };
    std::vector<Shelf> shelves;
    int generation = 1;
    bool isFull = false;
};

}  // namespace engine
