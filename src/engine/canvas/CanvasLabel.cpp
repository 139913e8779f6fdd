/*
 * Fits a label's style to its rectangle before it is measured or drawn. Label works around its
 * anchor, so LocalBounds and BuildMesh move its results to the matching point of the fitted area.
 */
#include "engine/canvas/CanvasLabel.h"

#include "engine/canvas/CanvasRect.h"

namespace engine {

CanvasLabel::CanvasLabel(std::string text, float size, Color color, Vec2 align)
    : Label(std::move(text), {.fontSize = size * 10, .color = color, .anchor = align}) {}

void CanvasLabel::FitToRect() {
    const Rect area = Owner().Get<CanvasRect>().LocalArea();
    // Offsets can turn a rectangle inside out; its negative size counts as no room.
    const Vec2 room = glm::max(area.Size(), 0.0f);
    // The area is stored either way. The width check also catches a style set since with another
    // wrap width.
    if (std::exchange(fittedArea, area) == area && Style().wrapWidth == room.x) return;
    LabelStyle fitted = Style();
    fitted.color = Tint();
    fitted.wrapWidth = room.x;
    fitted.maxHeight = room.y;
    SetStyle(fitted);
}

Rect CanvasLabel::LocalBounds() {
    FitToRect();
    const Rect block = Label::LocalBounds();
    const Vec2 anchor = fittedArea.At(Style().anchor);
    return {block.min + anchor, block.max + anchor};
}

void CanvasLabel::PrepareToDraw(float pixelsPerUnit) {
    FitToRect();
    Label::PrepareToDraw(pixelsPerUnit);
}

void CanvasLabel::BuildMesh(Mesh& mesh) {
    Label::BuildMesh(mesh);
    for (Vertex& vertex : mesh.vertices) vertex.position += fittedArea.At(Style().anchor);
}

}  // namespace engine
