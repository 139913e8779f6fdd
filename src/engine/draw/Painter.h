// Draws the world's cameras and canvases with a graphics device, into whatever that device's current target is.
#pragma once

#include <map>
#include <memory>

#include "engine/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Painter {
public:
    // Takes the device over.
    explicit Painter(SDL_Renderer* device);

    // Everything, or only what one camera sees, into the pixels `area` of the target (from its upper left).
    void Paint(const Rect& area, const Camera* only = nullptr);
    // Of the last Paint().
    int DrawCalls() const { return drawCalls; }

private:
    void PaintView(std::span<const Batch> batches, const Rect& area);
    void PaintDimmed(const Batch& dim, std::span<const Batch> batches, const Rect& area);
    void Draw(const Batch& batch);
    void UseArea(const Rect& area) const;
    // With the background of a camera that draws into a part of the screen.
    void FillViewport(const Camera& camera, Vec2 outputSize) const;
    SDL_Texture* Upload(Texture& texture);
    // Makes room for another atlas page by dropping those that no recent frame has shown.
    void ReleaseIdlePages();

    // It frees its textures with itself.
    std::shared_ptr<SDL_Renderer> device;
    // Where a dim layer has its holes cut.
    SDL_Texture* scratch = nullptr;
    Vec2 scratchSize{};
    DrawList list;
    // The atlas pages on the device, each with the last Paint() that used it. Atlases last for the whole run.
    std::map<Texture*, std::int64_t> pages;
    std::int64_t paints = 0;
    int drawCalls = 0;
};

}  // namespace engine
