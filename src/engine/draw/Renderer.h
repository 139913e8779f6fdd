// The base of everything that is drawn. A smaller world z is nearer; at equal z, parents and earlier siblings are drawn
// first. Disable the component, or deactivate its node, to hide it.
#pragma once

#include "engine/draw/Mesh.h"
#include "engine/tween/Tween.h"
#include "engine/world/Node.h"

namespace engine {

enum class Blend {
    Normal,
    Additive,
    // Drawn like Normal, except where a Hole renderer of the same camera lies.
    Dim,
    // Not drawn: its shape, by its alpha, is cut out of the Dim renderers.
    Hole,
};

class Renderer;

// The tweens of a renderer's tint, as `renderer.Tween()` offers them.
class RendererTweens {
public:
    explicit RendererTweens(Renderer& renderer) : renderer(renderer) {}

    Tween Tint(Color to, float seconds) const;
    Tween Alpha(float to, float seconds) const;

private:
    Renderer& renderer;
};

class Renderer : public Component {
public:
    Renderer() { role = Role::Renderer; }

    // Multiplies the mesh's colours.
    const Color& Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    float Alpha() const { return tint.a; }
    void SetAlpha(float alpha) { tint.a = alpha; }
    Blend Blending() const { return blend; }
    void SetBlending(Blend value) { blend = value; }

    RendererTweens Tween() { return RendererTweens(*this); }

    virtual Rect LocalBounds();
    // Axis-aligned, in world space.
    Rect Bounds() { return Owner().ToWorld().Map(LocalBounds()); }

    // The triangles as they are now.
    const Mesh& CurrentMesh();
    // Has the mesh built again before it is next needed.
    void Invalidate() { isMeshStale = true; }

protected:
    // Fills an empty mesh.
    virtual void BuildMesh(Mesh& mesh) = 0;
    // Called before each drawing, with the output pixels that one local unit covers.
    virtual void PrepareToDraw(float /*pixelsPerUnit*/) {}

private:
    friend class DrawList;

    Mesh builtMesh;
    Rect builtBounds;
    Color tint;
    Blend blend = Blend::Normal;
    bool isMeshStale = true;
};

}  // namespace engine
