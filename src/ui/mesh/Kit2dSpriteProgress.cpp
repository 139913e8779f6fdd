/*
 * Shortens each quad by itself, moving positions and texture coordinates by one share so that the
 * picture is cut, not squeezed. It starts from the untouched copy, so repeated commits do not add
 * up.
 */
#include "ui/mesh/Kit2dSpriteProgress.h"

void Kit2dSpriteProgress::Commit() {
    // An empty range would divide by zero; the last drawing stays.
    if (max == min) return;
    const float share = Clamp01((value - min) / (max - min));
    Mesh cut = original;
    const auto pull = [&](size_t from, size_t moved) {
        engine::Vertex& vertex = cut.vertices[moved];
        vertex.position = Lerp(cut.vertices[from].position, vertex.position, share);
        vertex.uv = Lerp(cut.vertices[from].uv, vertex.uv, share);
    };
    const bool isLandscape = eStyle == eSTYLE::eLANDSCAPE;
    for (size_t quad = 0; quad + 4 <= cut.vertices.size(); quad += 4) {
        // Landscape pulls right corners to the left ones, portrait upper corners to the lower.
        pull(quad, quad + (isLandscape ? 1 : 2));
        pull(quad + (isLandscape ? 2 : 1), quad + 3);
    }
    SetMesh(std::move(cut));
}
