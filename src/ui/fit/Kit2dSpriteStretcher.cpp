/*
 * Works out each stretch from measures taken in OnWake and OnStart, not from the sprite's current
 * size, so repeated stretches do not compound. OnWake settles the camera, the mode and the
 * dimensions; OnStart measures the bounds and stretches for the first time; a later change of side
 * stretches again.
 */
#include "ui/fit/Kit2dSpriteStretcher.h"

#include "ui/fit/ScreenFill.h"

namespace Alpha {
namespace {

// The smaller factor on both axes keeps the whole sprite inside the screen: (3, 2) becomes (2, 2).
Vec2 Smaller(Vec2 factors) {
    return Vec2(std::min(factors.x, factors.y));
}

}  // namespace

void Kit2dSpriteStretcher::OnWake() {
    sprite = Owner().Get<Sprite>();
    // Only a sliced or tiled sprite can be resized, so for any other the request is dropped and
    // scaling is used.
    useDimensions = useDimensions && FindResizableSprite(Owner());
    defaultDimensions = sprite->Size();
    if (!targetCamera) targetCamera = Camera::Main();
    if (!targetCamera) Log::Error("Stretcher : Camera is null.");
}

void Kit2dSpriteStretcher::OnStart() {
    defaultSize = sprite->LocalBounds().Size();
    Invalidate();
}

void Kit2dSpriteStretcher::SetStretchSide(STRETCH_SIDE side) {
    stretchSide = side;
    Invalidate();
}

void Kit2dSpriteStretcher::Invalidate() {
    // Before the start there is no size to stretch from.
    if (!targetCamera || defaultSize.x == 0 || defaultSize.y == 0) return;
    switch (stretchSide) {
        case STRETCH_SIDE::VIRTICAL: return StretchToVirtical();
        case STRETCH_SIDE::HORIZONTAL: return StretchToHorizontal();
        case STRETCH_SIDE::SCREEN: return StretchToScreen();
    }
}

void Kit2dSpriteStretcher::StretchAlong(int axis) {
    // Both factors are asked for without keeping the proportions, because the chosen axis alone
    // decides the result.
    const Vec2 full = useDimensions ? GetDimensionsForScreen(false) / defaultDimensions : GetScaleForScreen(false);
    Vec2 factors(full[axis]);
    // Factors of (3, 2) along axis 0 give (3, 3) with the proportions kept and (3, 1) without.
    if (!maintainRate) factors[1 - axis] = 1;
    if (useDimensions) {
        sprite->SetSize(defaultDimensions * factors);
    } else {
        sprite->SetScale(factors);
    }
}

void Kit2dSpriteStretcher::StretchToScreen() {
    if (useDimensions) {
        sprite->SetSize(GetDimensionsForScreen(maintainRate));
    } else {
        sprite->SetScale(GetScaleForScreen(maintainRate));
    }
}

Vec2 Kit2dSpriteStretcher::GetDimensionsForScreen(bool needMaintainRate) const {
    const Vec2 screen = NativeScreenSize(*targetCamera);
    return needMaintainRate ? defaultDimensions * Smaller(screen / defaultDimensions) : screen;
}

Vec2 Kit2dSpriteStretcher::GetScaleForScreen(bool needMaintainRate) const {
    const Vec2 factors = targetCamera->ViewSize() / defaultSize;
    return needMaintainRate ? Smaller(factors) : factors;
}

}  // namespace Alpha
