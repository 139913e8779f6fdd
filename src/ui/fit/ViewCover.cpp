/*
 * Does nothing while the size is unchanged; otherwise resizes both parts, keeping the box's depth.
 */
#include "ui/fit/ViewCover.h"

void ViewCover::Fit() {
    const Vec2 size = CoverSize();
    if (size == fitted) return;
    fitted = size;
    if (auto* sprite = Owner().Find<Sprite>()) sprite->SetSize(size);
    if (auto* box = Owner().Find<HitBox>()) box->size = Vec3(size, box->size.z);
}
