/*
 * Builds a mesh over the node's rectangle and remembers the area it used, so that PrepareToDraw
 * can ask for a new mesh once the rectangle's size or pivot has changed.
 */
#include "engine/canvas/CanvasImage.h"

#include "engine/canvas/Canvas.h"

namespace engine {

Rect CanvasImage::LocalBounds() {
    return Owner().Get<CanvasRect>().LocalArea();
}

void CanvasImage::PrepareToDraw(float) {
    if (LocalBounds() != builtArea) Invalidate();
}

void CanvasImage::BuildMesh(Mesh& mesh) {
    builtArea = LocalBounds();
    if (!CurrentPicture()) return mesh.AddQuad(builtArea);
    SetSize(builtArea.Size());
    SetPivot(Owner().Get<CanvasRect>().pivot);
    SetDetailScale(Canvas::kUnitsPerWorldUnit);
    // Tiled is kept as set; the other fillings are chosen anew from the picture's border.
    if (Filling() != Fill::Tiled) SetFilling(CurrentPicture()->border != Vec4(0) ? Fill::Sliced : Fill::Stretched);
    Sprite::BuildMesh(mesh);
}

}  // namespace engine
