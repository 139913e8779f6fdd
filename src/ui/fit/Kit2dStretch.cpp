/*
 * Measures the node at a scale of 1, so that its earlier scale does not count, then applies the
 * larger factor: (2, 3) scales by 3.
 */
#include "ui/fit/Kit2dStretch.h"

#include "ui/scene/Scene.h"

void Kit2dStretch::StretchScale() {
    Owner().SetLocalScale(Vec3(1));
    const Vec2 size = GetRenderBound(Owner()).Size();
    if (size.x == 0 || size.y == 0) return;
    const Vec2 factors = cam->ViewSize() / size;
    Owner().SetLocalScale(Vec3(std::max(factors.x, factors.y)));
}

Rect Kit2dStretch::GetRenderBound(Node& object) {
    return Scene::GetRenderBound(object);
}
