// A disc, or with an inner radius a ring, shaded from the inside out. Call Invalidate() after changing a field of one
// that has been drawn.
#pragma once

#include "engine/Vocabulary.h"

class PlaneRoundSpotObject : public Renderer {
public:
    int divideCount = 36;
    float innerRadius = 0;
    float outerRadius = 1;
    Color innerColor = Color::White();
    Color outerColor = Color::Black();

    Color color() const { return innerColor; }
    void SetColor(Color value) { SetColors(value, value); }
    // The same with a rim that fades out.
    Color colorOuterBlur() const { return innerColor; }
    void SetColorOuterBlur(Color value) { SetColors(value, value.WithAlpha(0)); }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    void SetColors(Color inner, Color outer);
    void BuildVertices(Mesh& mesh) const;
    void BuildTriangles(Mesh& mesh) const;
};
