/*
 * Blends vertex colours by height within the mesh's bounds, and invalidates the graphic when the
 * component goes on or off.
 */
#include "ui/mesh/Gradient.h"

void Gradient::ModifyMesh(Mesh& mesh) const {
    if (!IsLive() || mesh.vertices.empty()) return;
    const Rect bounds = mesh.Bounds();
    for (engine::Vertex& vertex : mesh.vertices) {
        // A mesh without height takes bottomColor throughout.
        const float height = bounds.Height() > 0 ? (vertex.position.y - bounds.min.y) / bounds.Height() : 0;
        vertex.color = Lerp(bottomColor, topColor, height);
    }
}

void Gradient::RebuildGraphic() const {
    if (auto* graphic = Owner().Find<Renderer>()) graphic->Invalidate();
}
