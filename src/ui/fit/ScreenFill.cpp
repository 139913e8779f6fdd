/*
 * Holds the measuring and scaling that the stretchers have in common.
 */
#include "ui/fit/ScreenFill.h"

void ScaleToView(Node& node, const Camera& camera, bool keepsProportions) {
    auto* renderer = node.Find<Renderer>();
    if (!renderer) return;
    auto* sprite = node.Find<Sprite>();
    // The scales go back to 1 before the bounds are read, or the old scale would distort the new
    // factor.
    node.SetLocalScale(Vec3(1));
    if (sprite) sprite->SetScale(Vec2(1));

    const Vec2 size = renderer->Bounds().Size();
    if (size.x == 0 || size.y == 0) return;
    Vec2 scale = camera.ViewSize() / size;
    if (keepsProportions) scale = Vec2(std::max(scale.x, scale.y));
    if (sprite) {
        sprite->SetScale(scale);
    } else {
        node.SetLocalScale({scale, 1});
    }
}

Vec2 NativeScreenSize(const Camera& camera) {
    const int fitted = camera.CurrentFit() == Camera::Fit::Width ? 0 : 1;
    // The fitted axis takes the native resolution and the other follows in proportion: a 1080x1920
    // screen fitted to a width of 640 is 640 by about 1138.
    return Screen::Size() * camera.nativeResolution[fitted] / Screen::Size()[fitted];
}

Sprite* FindResizableSprite(const Node& node) {
    auto* sprite = node.Find<Sprite>();
    return sprite && sprite->Filling() != Sprite::Fill::Stretched ? sprite : nullptr;
}
