/*
 * Hands subclasses a tinted mesh to reshape; without a sprite, nothing is drawn or committed.
 */
#include "ui/mesh/SpriteReshaper.h"

void SpriteReshaper::Init() {
    auto* sprite = Owner().Find<Sprite>();
    if (!sprite) return;
    original = sprite->CurrentMesh();
    for (engine::Vertex& vertex : original.vertices) vertex.color = sprite->Tint();
    sprite->SetEnabled(false);
    // Stays on show if Commit() returns early.
    SetMesh(original);
    Commit();
}
