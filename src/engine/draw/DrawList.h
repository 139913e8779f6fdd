// Turns what a view sees into as few batches of triangles as it can, in output pixels. It knows no graphics device.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/Renderer.h"

namespace engine {

class Camera;
class Canvas;

struct Batch {
    // The colour is premultiplied; with an alpha of 0 it adds light.
    struct Corner {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };

    Texture* texture = nullptr;
    // Normal (which covers Additive), Dim or Hole.
    Blend blend = Blend::Normal;
    // Both in output pixels from the upper left.
    Rect clip;
    Rect bounds;
    std::vector<Corner> corners;
    std::vector<int> indices;
};

class DrawList {
public:
    // Notes the renderers of all active nodes outside canvases. Once a frame, before the views.
    void Gather();

    // The batches in drawing order, valid until the next call.
    std::span<const Batch> ForCamera(const Camera& camera, Vec2 outputSize);
    std::span<const Batch> ForCanvas(const Canvas& canvas, Vec2 outputSize);
    // Where the camera's viewport lies in the output.
    static Rect OutputArea(const Camera& camera, Vec2 outputSize);

private:
    // What a node hands down to its subtree.
    struct Inherited {
        float opacity = 1;
        int layer = 0;
        std::optional<Rect> clip;
    };
    struct Item {
        Renderer* renderer;
        float z;
        Inherited from;
    };

    static void Walk(Node& node, Inherited inherited, std::vector<Item>& items);
    // Maps the view onto the part `output` of the output, and clips to it.
    std::span<const Batch> Build(std::span<const Item> items, const Rect& view, const Rect& output);
    void Add(const Item& item, const Affine& worldToOutput, const Rect& output);
    Batch& BatchFor(Texture* texture, Blend blend, const Rect& clip, const Rect& bounds);

    std::vector<Item> gathered;
    std::vector<Item> visible;
    // Kept from frame to frame for their buffers; only the first `used` count.
    std::vector<Batch> batches;
    std::size_t used = 0;
};

}  // namespace engine
