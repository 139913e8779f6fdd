// Colours a canvas graphic from its bottom to its top. The graphic beside it is a Shaded<CanvasImage> or the like.
#pragma once

#include "engine/Vocabulary.h"

class Gradient : public Component {
public:
    Color topColor = Color::White();
    Color bottomColor = Color::Black();

    // Replaces the vertices' colours.
    void ModifyMesh(Mesh& mesh) const;

protected:
    void OnEnable() override { RebuildGraphic(); }
    void OnDisable() override { RebuildGraphic(); }

private:
    void RebuildGraphic() const;
};

// A graphic that lets the Gradient on its node colour each mesh that it builds.
template <std::derived_from<Renderer> Graphic>
class Shaded : public Graphic {
public:
    using Graphic::Graphic;

protected:
    void BuildMesh(Mesh& mesh) override {
        Graphic::BuildMesh(mesh);
        if (const auto* gradient = this->Owner().template Find<Gradient>()) gradient->ModifyMesh(mesh);
    }
};
