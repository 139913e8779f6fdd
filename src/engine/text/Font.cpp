/*
 * Draws glyphs on demand into one shared page and returns where each lies, both around the
 * letter's origin in ems and as a part of the page. GlyphOf answers from its cache or calls
 * Rasterise, which cuts the picture down to its ink and has Store place it on a shelf, a row of
 * equal height. When the page has no room, new glyphs come out empty until MakeRoom clears page
 * bookkeeping and cache together. Advances and opened faces are kept throughout.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <array>
#include <utility>

#include "engine/base/Error.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kMeasuringSize = 1000;
// Clear pixels around each glyph, so that filtering reaches no neighbour.
constexpr int kMargin = 1;

// White, with the surface's alpha, cut down to its ink and the margin. Empty for a blank.
Image Ink(const SDL_Surface& surface) {
    // Rows are stepped by the pitch in bytes, which may be more than the width times four. Alpha
    // is the top byte of each pixel.
    const auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    // The bounds start inside out, so the first inked pixel sets all four, and a right edge still
    // at -1 means there was none.
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};

    Image ink =
        Image::Filled(right - left + 1 + 2 * kMargin, bottom - top + 1 + 2 * kMargin, Color::White().WithAlpha(0));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Each pixel is four bytes with alpha last. A single inked pixel gives a 3 by 3 image
            // with the ink in the middle.
            ink.pixels[4 * ((y - top + kMargin) * ink.width + x - left + kMargin) + 3] = alphaAt(x, y);
        }
    }
    return ink;
}

}  // namespace

Font::Font() : page(kPageSize, kPageSize) {
    if (TTF_Init() != 0) throw Error(std::string("Cannot start the font library: ") + TTF_GetError());
}

Font& Font::Get() {
    // Never destroyed, so the faces stay usable for code that runs during exit.
    static Font& font = *new Font;
    return font;
}

int Font::RasterSizeFor(float pixelsPerEm) {
    constexpr std::array kSizes{18, 24, 32, 42, 56, 76, 104, 144};
    // Takes the first size that is large enough: 30 gives 32, while anything above 144 gives 144
    // and is drawn enlarged.
    const auto size =
        std::ranges::find_if(kSizes, [=](int candidate) { return static_cast<float>(candidate) >= pixelsPerEm; });
    return size != kSizes.end() ? *size : kSizes.back();
}

TTF_Font* Font::Face(bool isFallback, int size, int outline) {
    auto& face = faces[{isFallback, size, outline}];
    // A failed opening leaves the entry empty, so the next request tries again.
    if (!face) {
        const auto file = Resources::PathOf(isFallback ? "fonts/fallback" : "fonts/main");
        TTF_Font* opened = file ? TTF_OpenFont(file->c_str(), size) : nullptr;
        if (!opened) throw Error("Cannot open the game's font");
        TTF_SetFontHinting(opened, TTF_HINTING_NONE);
        TTF_SetFontOutline(opened, outline);
        face.reset(opened, &TTF_CloseFont);
    }
    return face.get();
}

TTF_Font* Font::FaceFor(char32_t code, int size, int outline) {
    // The main font alone decides: a character it lacks goes to the fallback, whether or not that
    // one has it.
    return Face(!TTF_GlyphIsProvided32(Face(false, kMeasuringSize, 0), code), size, outline);
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code, 0);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(FaceFor(code, kMeasuringSize, 0), code, nullptr, nullptr, nullptr, nullptr, &advance);
        // Stored in ems, so one measurement serves every size: 560 at size 1000 becomes 0.56.
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Font::Glyph Font::GlyphOf(char32_t code, int rasterSize, int outline) {
    const auto key = std::tuple(code, rasterSize, outline);
    const auto known = glyphs.find(key);
    // The right side of the assignment runs first, so a throw while rasterising leaves nothing in
    // the cache. Blanks are cached as empty glyphs.
    return known != glyphs.end() ? known->second : glyphs[key] = Rasterise(code, rasterSize, outline);
}

Font::Glyph Font::Rasterise(char32_t code, int rasterSize, int outline) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(FaceFor(code, rasterSize, outline), code, {255, 255, 255, 255}), &SDL_FreeSurface);
    Image ink = surface ? Ink(*surface) : Image();
    if (ink.width == 0) return {};

    // Centring the ink on the plain letter keeps a glyph and its outline together at every size.
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(FaceFor(code, rasterSize, 0), code, &left, &right, &bottom, &top, nullptr);
    const auto em = static_cast<float>(rasterSize);
    // The sum of the edges over twice the size is the centre in ems: edges 2 and 12 at size 32
    // give 14 / 64, about 0.22.
    const Rect area = Rect::Around(Vec2(left + right, bottom + top) / (2 * em), Vec2(ink.width, ink.height) / em);
    const Rect uv = Store(std::move(ink));
    return isFull ? Glyph() : Glyph{area, uv};
}

Rect Font::Store(Image image) {
    constexpr int kShelfStep = 8;
    // Heights are rounded up to a multiple of 8, 37 to 40, so that glyphs of similar height share
    // a shelf.
    const int height = (image.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& s) { return s.height == height && s.usedWidth + image.width <= kPageSize; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        isFull |= top + height > kPageSize;
        if (isFull) return {};
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    const int left = std::exchange(shelf->usedWidth, shelf->usedWidth + image.width);
    // The first corner is the lower one in the image, so its v is the larger: rows count downwards
    // in the page, whereas glyph areas count upwards.
    const Rect uv{Vec2(left, shelf->top + image.height) / float{kPageSize},
                  Vec2(left + image.width, shelf->top) / float{kPageSize}};
    page.Write(left, shelf->top, std::move(image));
    return uv;
}

void Font::MakeRoom() {
    constexpr int kNearlyFull = kPageSize * 7 / 8;
    // Clears early, once the last shelf starts at 1792 or lower down the page, rather than waiting
    // for a glyph to fail.
    if (!isFull && (shelves.empty() || shelves.back().top < kNearlyFull)) return;
    glyphs.clear();
    shelves.clear();
    isFull = false;
    // Places handed out before this are no longer valid, and the changed number is the sign of it.
    ++generation;
}

}  // namespace engine
