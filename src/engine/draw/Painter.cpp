/*
 * Paints a frame through SDL: it clears the target, then draws the batches that the draw list
 * makes for each camera and, when no single camera is asked for, for each canvas. Colours are
 * blended as premultiplied by their alpha all the way. Textures go to the device when a batch
 * first needs them, and the count of paints tells which atlas pages have been idle long enough to
 * drop. A dim batch takes a detour through a scratch texture when its view has holes.
 */
#include "engine/draw/Painter.h"

#include <SDL.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Texture.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// The destination keeps what the source's alpha leaves; the source counts by `sourceFactor`.
SDL_BlendMode BlendMode(SDL_BlendFactor sourceFactor) {
    constexpr auto kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(sourceFactor, kRest, SDL_BLENDOPERATION_ADD, sourceFactor, kRest,
                                      SDL_BLENDOPERATION_ADD);
}

// The source colour already contains its alpha, so it is added whole; multiplying again would
// darken soft edges.
SDL_BlendMode Premultiplied() {
    return BlendMode(SDL_BLENDFACTOR_ONE);
}
// Adds nothing and only fades what is there: a source alpha of 0.25 leaves 75 percent of the
// destination's colour and alpha.
SDL_BlendMode Erase() {
    return BlendMode(SDL_BLENDFACTOR_ZERO);
}

void SetDrawColor(SDL_Renderer* device, const Color& color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255)); };
    SDL_SetRenderDrawColor(device, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// Rounds the edges and not the size, so that areas which share an edge meet without a gap: 10.4 to
// 20.6 gives x 10 and width 11, and a neighbour from 20.6 starts at 21.
SDL_Rect Pixels(const Rect& area) {
    const int x = RoundToInt(area.min.x);
    const int y = RoundToInt(area.min.y);
    return {x, y, RoundToInt(area.max.x) - x, RoundToInt(area.max.y) - y};
}

// A band at a time, so that a whole page is never in memory twice. Without a file the texture becomes transparent.
void Fill(SDL_Texture* texture, int width, int height, const std::filesystem::path& file) {
    constexpr int kBandRows = 128;
    const int pitch = 4 * width;
    // The vector starts as zeros, which is what makes the texture transparent when no file is
    // given.
    std::vector<char> band(static_cast<std::size_t>(pitch) * kBandRows);
    std::ifstream stream(file, std::ios::binary);
    for (int top = 0; top < height; top += kBandRows) {
        // The last band may be shorter: 300 rows go as 128, 128 and 44.
        const SDL_Rect place{0, top, width, std::min(kBandRows, height - top)};
        if (!file.empty() && !stream.read(band.data(), std::streamsize{pitch} * place.h)) {
            return Log::Error("Cannot read the atlas page " + file.string());
        }
        SDL_UpdateTexture(texture, &place, band.data(), pitch);
    }
}

}  // namespace

Painter::Painter(SDL_Renderer* device) : device(device, &SDL_DestroyRenderer) {}

void Painter::Paint(const Rect& area, const Camera* only) {
    drawCalls = 0;
    ++paints;
    Font::Get().MakeRoom();
    std::vector<const Camera*> cameras{only};
    if (!only) {
        const std::vector<Camera*> live = Camera::All();
        cameras.assign(live.begin(), live.end());
    }
    // A background hides all that lies below it, so drawing begins with the last one that fills the screen.
    const auto lastBackground = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->background.has_value() && !camera->viewport;
    });
    Color background = only ? Color::Clear() : Color::Black();
    if (lastBackground != cameras.rend()) {
        background = *(*lastBackground)->background;
        // For a reverse iterator, base() - 1 points at the same element. With cameras A, B and C,
        // of which B has the last full background, A goes and B stays, because its contents must
        // still be drawn.
        cameras.erase(cameras.begin(), lastBackground.base() - 1);
    }
    SDL_RenderSetViewport(device.get(), nullptr);
    SetDrawColor(device.get(), background);
    // SDL clears the whole target whatever the viewport is, so the pixels outside `area` get the
    // background too.
    SDL_RenderClear(device.get());

    UseArea(area);
    list.Gather();
    for (const Camera* camera : cameras) {
        // Filled right before the camera's own batches, so that it covers what earlier cameras
        // drew there.
        if (camera->viewport && camera->background) FillViewport(*camera, area.Size());
        PaintView(list.ForCamera(*camera, area.Size()), area);
    }
    if (!only) {
        for (const Canvas* canvas : Canvas::All()) PaintView(list.ForCanvas(*canvas, area.Size()), area);
    }
    // Otherwise the clip of the last batch would still cut whatever is drawn on this target next.
    SDL_RenderSetClipRect(device.get(), nullptr);
}

void Painter::FillViewport(const Camera& camera, Vec2 outputSize) const {
    const Color& shown = *camera.background;
    const SDL_Rect place = Pixels(DrawList::OutputArea(camera, outputSize));
    // The clip may still be that of the previous view's last batch.
    SDL_RenderSetClipRect(device.get(), nullptr);
    SDL_SetRenderDrawBlendMode(device.get(), Premultiplied());
    // Multiplied here because the blend mode expects it: white at alpha 0.5 goes in as 0.5 in all
    // four channels.
    SetDrawColor(device.get(), {shown.r * shown.a, shown.g * shown.a, shown.b * shown.a, shown.a});
    SDL_RenderFillRect(device.get(), &place);
}

void Painter::UseArea(const Rect& area) const {
    const SDL_Rect viewport = Pixels(area);
    SDL_RenderSetViewport(device.get(), &viewport);
}

void Painter::PaintView(std::span<const Batch> batches, const Rect& area) {
    // Without holes a dim batch needs no scratch texture and is drawn directly like the others.
    const bool hasHoles = std::ranges::find(batches, Blend::Hole, &Batch::blend) != batches.end();
    for (const Batch& batch : batches) {
        if (batch.blend == Blend::Dim && hasHoles) {
            PaintDimmed(batch, batches, area);
        } else if (batch.blend != Blend::Hole) {
            Draw(batch);
        }
    }
}

// Draws the dim batch alone into the scratch texture, erases the shapes of the holes from it, and
// lays the result over the view. Cutting in the target itself would also erase the picture
// beneath.
void Painter::PaintDimmed(const Batch& dim, std::span<const Batch> batches, const Rect& area) {
    // The exchange stores the new size and compares the old one, so the scratch texture is made
    // again only when the size changes.
    if (std::exchange(scratchSize, area.Size()) != area.Size()) {
        if (scratch) SDL_DestroyTexture(scratch);
        const SDL_Rect size = Pixels(area);
        scratch = SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.w, size.h);
        SDL_SetTextureBlendMode(scratch, Premultiplied());
    }
    // The frame itself may be going into a texture, so the current target is kept and restored.
    SDL_Texture* target = SDL_GetRenderTarget(device.get());
    SDL_SetRenderTarget(device.get(), scratch);
    SDL_SetRenderDrawColor(device.get(), 0, 0, 0, 0);
    SDL_RenderClear(device.get());
    Draw(dim);
    // Holes count wherever they stand in the view's order, before or after the dim batch.
    for (const Batch& batch : batches) {
        if (batch.blend == Blend::Hole) Draw(batch);
    }
    SDL_SetRenderTarget(device.get(), target);
    // Switching to a texture target resets the viewport, and the copy below fills the whole
    // viewport, so the area and an open clip have to be set first.
    UseArea(area);
    SDL_RenderSetClipRect(device.get(), nullptr);
    SDL_RenderCopy(device.get(), scratch, nullptr, nullptr);
    ++drawCalls;
}

void Painter::Draw(const Batch& batch) {
    // SDL takes the blend mode from the texture when there is one and from the renderer when there
    // is none, so it is set on whichever applies.
    const SDL_BlendMode mode = batch.blend == Blend::Hole ? Erase() : Premultiplied();
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(device.get(), mode);
    }
    const SDL_Rect clip = Pixels(batch.clip);
    SDL_RenderSetClipRect(device.get(), &clip);

    constexpr int kStride = sizeof(Batch::Corner);
    // Position, colour and texture coordinates are read from the same array, each from its own
    // starting field with the corner's size as the step. The batch must have at least one corner.
    const Batch::Corner& first = batch.corners.front();
    SDL_RenderGeometryRaw(device.get(), texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.r),
                          kStride, &first.u, kStride, static_cast<int>(batch.corners.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
    ++drawCalls;
}

void Painter::ReleaseIdlePages() {
    constexpr int kIdlePaints = 120;
    std::erase_if(pages, [this](const auto& entry) {
        const auto& [page, lastPaint] = entry;
        // A page last used in paint 10 can go from paint 130 on, but only when another page is
        // being loaded.
        if (paints - lastPaint < kIdlePaints) return false;
        SDL_DestroyTexture(page->uploaded);
        // Makes the texture count as not uploaded, so the next Upload() creates it and reads its
        // file again.
        page->device.reset();
        return true;
    });
}

SDL_Texture* Painter::Upload(Texture& texture) {
    if (texture.device.expired()) {
        texture.device = device;
        texture.uploaded = SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             texture.width, texture.height);
        SDL_SetTextureScaleMode(texture.uploaded, SDL_ScaleModeLinear);
        // Runs before the new page enters `pages`, so it cannot be dropped here.
        if (!texture.file.empty()) ReleaseIdlePages();
        Fill(texture.uploaded, texture.width, texture.height, texture.file);
    }
    // Only textures with a file are tracked, since their pixels can be read again; patches are
    // gone once uploaded.
    if (!texture.file.empty()) pages[&texture] = paints;
    // Takes the patches out so that each is uploaded once. They go in the order written, after the
    // base fill, so later ones win where they overlap.
    for (const Texture::Patch& patch : std::exchange(texture.patches, {})) {
        const SDL_Rect place{patch.x, patch.y, patch.image.width, patch.image.height};
        SDL_UpdateTexture(texture.uploaded, &place, patch.image.pixels.data(), 4 * patch.image.width);
    }
    return texture.uploaded;
}

}  // namespace engine
