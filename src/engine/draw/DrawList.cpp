/*
 * Gather walks the world once and keeps its renderers; ForCamera picks and sorts from those, while
 * ForCanvas lays out and walks its own subtree. Both pass their items to Build, which transforms
 * each one and adds it to a batch that BatchFor finds or opens. The item and batch buffers are
 * shared by all views, so one view's batches must be used up before the next is asked for.
 */
#include "engine/draw/DrawList.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ClipArea.h"
#include "engine/draw/Screen.h"
#include "engine/world/World.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Adding a half rounds to the nearest byte, so 0.5 becomes 128; the clamp keeps the result
    // within 0 to 255.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace

// The inherited values are passed by copy, so what one child changes does not reach its siblings.
void DrawList::Walk(Node& node, Inherited inherited, std::vector<Item>& items) {
    inherited.opacity *= node.opacity;
    // Opacities multiply down the tree, so nothing below a node at 0 could show and the whole
    // subtree is skipped.
    if (!node.isActive || node.isDoomed || inherited.opacity <= 0) return;
    inherited.layer = node.layer.value_or(inherited.layer);
    for (const auto& component : node.components) {
        if (!component->IsEnabled()) continue;
        if (component->role == Component::Role::Clip) {
            const Rect area = static_cast<ClipArea&>(*component).WorldArea();
            // Nested areas can only narrow the clip. It holds for the components after this one
            // and for the children, so the order of components matters.
            inherited.clip = inherited.clip.value_or(area).Intersection(area);
        } else if (component->role == Component::Role::Renderer) {
            items.push_back({static_cast<Renderer*>(component.get()), node.ToWorld().origin.z, inherited});
        }
    }
    for (Node* child : node.children) Walk(*child, inherited, items);
}

void DrawList::Gather() {
    gathered.clear();
    for (Node* root : World::Get().Roots()) {
        if (root->IsActive() && !root->Find<Canvas>()) Walk(*root, {}, gathered);
    }
    const std::vector<Canvas*> canvases = Canvas::All();
    for (const Canvas* canvas : canvases) {
        // Gather's first loop has already left out root nodes with a canvas; only canvases further
        // down need their renderers removed.
        if (!canvas->Owner().Parent()) continue;
        std::erase_if(gathered,
                      [canvas](const Item& item) { return item.renderer->Owner().IsWithin(canvas->Owner()); });
    }
}

std::span<const Batch> DrawList::ForCamera(const Camera& camera, Vec2 outputSize) {
    visible.clear();
    for (const Item& item : gathered) {
        if (camera.layers & MaskOf(item.from.layer)) visible.push_back(item);
    }
    // The farthest is drawn first. The sort must be stable, so that items at equal z keep their
    // tree order, parents before children.
    std::stable_sort(visible.begin(), visible.end(), [](const Item& a, const Item& b) { return a.z > b.z; });
    return Build(visible, camera.WorldView(), OutputArea(camera, outputSize));
}

Rect DrawList::OutputArea(const Camera& camera, Vec2 outputSize) {
    // Screen points run up from the lower left, output pixels down from the upper left.
    const Vec2 scale = outputSize / Screen::Size();
    const Rect area = camera.ScreenArea();
    // The top edge becomes the smaller y. On a screen 100 high shown 200 high, a viewport from y 0
    // to 25 covers output rows 150 to 200.
    return {{area.min.x * scale.x, (Screen::Size().y - area.max.y) * scale.y},
            {area.max.x * scale.x, (Screen::Size().y - area.min.y) * scale.y}};
}

std::span<const Batch> DrawList::ForCanvas(const Canvas& canvas, Vec2 outputSize) {
    canvas.Layout();
    visible.clear();
    Walk(canvas.Owner(), {}, visible);
    return Build(visible, {{0, 0}, Screen::Size()}, {{0, 0}, outputSize});
}

std::span<const Batch> DrawList::Build(std::span<const Item> items, const Rect& view, const Rect& output) {
    const Vec2 scale = output.Size() / view.Size();
    // The y scale is negative because output runs downwards. A view from y -10 to 10 on an output
    // 400 high from 0 has scale 20 and offset 200, so 10 maps to 0 and -10 to 400.
    const Affine worldToOutput{
        {scale.x, 0}, {0, -scale.y}, 1, {output.min.x - view.min.x * scale.x, output.min.y + view.max.y * scale.y, 0}};
    used = 0;
    for (const Item& item : items) Guarded([&] { Add(item, worldToOutput, output); });
    return {batches.data(), used};
}

void DrawList::Add(const Item& item, const Affine& worldToOutput, const Rect& output) {
    Renderer& renderer = *item.renderer;
    const float alpha = renderer.tint.a * item.from.opacity;
    const Affine toOutput = worldToOutput * renderer.Owner().ToWorld();
    if (alpha <= 0 || toOutput.Determinant() == 0) return;

    // Passes the larger axis scale, in output pixels per local unit, before the mesh and its
    // bounds are read.
    renderer.PrepareToDraw(std::max(glm::length(toOutput.xAxis), glm::length(toOutput.yAxis)));
    const Mesh& mesh = renderer.CurrentMesh();
    const Rect clip = item.from.clip ? output.Intersection(worldToOutput.Map(*item.from.clip)) : output;
    const Rect bounds = toOutput.Map(renderer.builtBounds);
    const bool isClippedAway = clip.Width() <= 0 || clip.Height() <= 0 || !bounds.Overlaps(clip);
    if (mesh.indices.empty() || isClippedAway) return;

    // With premultiplied colour, an alpha of 0 leaves what lies beneath undimmed, so additive
    // items can share a batch with normal ones.
    const bool addsLight = renderer.blend == Blend::Additive;
    Batch& batch = BatchFor(mesh.texture, addsLight ? Blend::Normal : renderer.blend, clip, bounds);
    const int first = static_cast<int>(batch.corners.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        // Untinted vertices keep their own colour but still fade, as the tint's alpha is part of
        // the cover below. Full red at a cover of 0.5 is stored as red 128 with alpha 128, or
        // alpha 0 when it adds light.
        const Color color = i < mesh.untintedVertices ? vertex.color : vertex.color * renderer.tint;
        const float cover = Clamp01(vertex.color.a * alpha);
        const Vec2 at = toOutput.Map(vertex.position);
        batch.corners.push_back({at.x, at.y, ToByte(color.r * cover), ToByte(color.g * cover), ToByte(color.b * cover),
                                 ToByte(addsLight ? 0 : cover), vertex.uv.x, vertex.uv.y});
    }
    // The mesh counts from 0, so its indices move past the corners already there: after 4 corners,
    // index 0 becomes 4.
    for (const int index : mesh.indices) batch.indices.push_back(first + index);
}

// Something may join an earlier batch as long as it overlaps nothing that is drawn in between.
Batch& DrawList::BatchFor(Texture* texture, Blend blend, const Rect& clip, const Rect& bounds) {
    for (std::size_t i = used; i-- > 0;) {
        Batch& batch = batches[i];
        if (batch.texture == texture && batch.blend == blend && batch.clip == clip) {
            // The bounds must grow with each item, or later overlap tests would miss this one.
            batch.bounds.Enclose(bounds);
            return batch;
        }
        // Going further back would draw the item beneath this batch. The test uses the bounds of
        // the whole batch, so it may refuse a join that would do no harm.
        if (batch.bounds.Overlaps(bounds)) break;
    }
    if (used == batches.size()) batches.emplace_back();
    Batch& batch = batches[used++];
    batch.texture = texture;
    batch.blend = blend;
    batch.clip = clip;
    batch.bounds = bounds;
    // Clearing a reused batch keeps its memory, which spares allocations in later views.
    batch.corners.clear();
    batch.indices.clear();
    return batch;
}

}  // namespace engine
