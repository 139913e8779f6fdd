/*
 * Rebuilds a renderer's mesh and bounds together when they are asked for after a change, and ties
 * tweens to its tint.
 */
#include "engine/draw/Renderer.h"

namespace engine {

Tween RendererTweens::Tint(Color to, float seconds) const {
    // The lambdas hold the renderer itself, because this object is usually a temporary that is
    // gone before the tween runs.
    Renderer* target = &renderer;
    return Tween::Colour(
        renderer, [target] { return target->Tint(); }, [target](Color tint) { target->SetTint(tint); }, to, seconds);
}

Tween RendererTweens::Alpha(float to, float seconds) const {
    Renderer* target = &renderer;
    return Tween::Float(
        renderer, [target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, to,
        seconds);
}

Rect Renderer::LocalBounds() {
    // Called for its effect: it refreshes `builtBounds` if the mesh is stale.
    CurrentMesh();
    return builtBounds;
}

const Mesh& Renderer::CurrentMesh() {
    if (isMeshStale) {
        builtMesh.Clear();
        BuildMesh(builtMesh);
        builtBounds = builtMesh.Bounds();
        isMeshStale = false;
    }
    return builtMesh;
}

}  // namespace engine
