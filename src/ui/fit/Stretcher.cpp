/*
 * Picks the path by the kind of sprite: resizing follows the chosen side, while scaling fills the
 * view on both axes without keeping the proportions.
 */
#include "ui/fit/Stretcher.h"

#include "ui/fit/ScreenFill.h"

void Stretcher::OnStart() {
    if (Sprite* sprite = GetDimensionObject()) {
        StretchDimensions(*sprite);
    } else {
        StretchScale();
    }
}

void Stretcher::StretchScale() {
    ScaleToView(Owner(), *cam, false);
}

void Stretcher::StretchDimensions(Sprite& sprite) const {
    const Vec2 screen = NativeScreenSize(*cam);
    const Vec2 size = sprite.Size();
    switch (side) {
        case STRETCH_SIDE::BOTH: return sprite.SetSize(screen);
        case STRETCH_SIDE::HORIZONTAL:
            // On a screen 640 wide, a 100x50 sprite becomes 640x320 with the proportions kept and
            // 640x50 without.
            return sprite.SetSize({screen.x, rateMaintain ? size.y * screen.x / size.x : size.y});
        case STRETCH_SIDE::VIRTICAL: return sprite.SetSize({size.x, screen.y});
    }
}

Sprite* Stretcher::GetDimensionObject() const {
    return FindResizableSprite(Owner());
}
