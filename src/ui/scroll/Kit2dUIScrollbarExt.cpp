/*
 * Sizes, places and fades a thumb made of three boxes. SetBarData takes the lengths and derives
 * the drawn one, UpdateScrollBarAppearance lays the boxes out, and OnFrame squashes them while the
 * raw position lies outside 0..1. The pieces are created clear, so nothing shows until AnimateShow
 * raises their alpha.
 */
#include "ui/scroll/Kit2dUIScrollbarExt.h"

#include "core/toolkit/TWTool.h"
#include "ui/scene/Scene.h"

namespace {

constexpr float kWidthMillimeters = 0.5f;
constexpr float kLeastThumbShare = 0.1f;
constexpr float kOverflowTolerance = 0.0001f;

}  // namespace

Camera* Kit2dUIScrollbarExt::FindCamera() const {
    Camera* camera = Scene::FindCameraForObject(Owner());
    return camera ? camera : Camera::Main();
}

float Kit2dUIScrollbarExt::SCROLLBAR_WIDTH() {
    // The width is worked out once and kept. While no camera is found it stays 0, so the next call
    // tries again.
    const Camera* camera = scrollbarWidth == 0 ? FindCamera() : nullptr;
    if (camera) scrollbarWidth = TWTool::ConvertMillimeterToWorldLength(camera, kWidthMillimeters);
    return scrollbarWidth;
}

void Kit2dUIScrollbarExt::SetBarData(float visibleAreaLength, float contentLength) {
    scrollBarLength = visibleAreaLength;
    thumbLength = contentLength != 0 ? visibleAreaLength / contentLength * visibleAreaLength : 0;
    const Camera* camera = FindCamera();
    if (!camera) return Log::Error("Kit2dUIScrollableArea.CalculateContentAndVisibleLength : Camera not found");

    // The world position finds the x of the view's edge; the local one then keeps that x and
    // zeroes the height and depth relative to the parent.
    Owner().SetPosition({camera->WorldView().max.x - 2 * SCROLLBAR_WIDTH(), 0, 0});
    rightOffsetX = Owner().LocalPosition().x;
    Owner().SetLocalPosition({rightOffsetX, 0, 0});
    // The drawn length has a floor of a tenth of the bar. With 10 visible of 40, thumbLength is
    // 2.5 and the image 0.95 * 2.5 = 2.375; with 10 of 200 the floor of 1 replaces 0.5 and gives
    // 0.95.
    thumbImgLength = (1 - SCROLLBAR_OFFSET_MULIPLE) * std::max(kLeastThumbShare * scrollBarLength, thumbLength);
}

void Kit2dUIScrollbarExt::InitScrollBar(float visibleAreaLength, float contentLength) {
    SetBarData(visibleAreaLength, contentLength);
    CreateThumb();
}

void Kit2dUIScrollbarExt::UpdateScrollBar(float visibleAreaLength, float contentLength) {
    SetBarData(visibleAreaLength, contentLength);
    UpdateScrollBarAppearance();
}

void Kit2dUIScrollbarExt::CreateThumb() {
    constexpr float kOverContentZ = -5;
    if (Owner().Children().empty()) {
        thumbTransform = Owner().AddChild("Thumb", {0, 0, kOverContentZ});
        pivot = thumbTransform->AddChild("Pivot");
        const auto addBox = [this](const char* name) -> Node& {
            return pivot->AddChild(name).Add<Shape>(Vec2(1), matColor).Owner();
        };
        center = addBox("center");
        top = addBox("top");
        bot = addBox("bot");
    }
    UpdateScrollBarAppearance();
}

void Kit2dUIScrollbarExt::UpdateScrollBarAppearance() {
    if (!pivot) return;
    const float width = SCROLLBAR_WIDTH();
    top->SetLocalScale(width);
    bot->SetLocalScale(width);
    pivotPosY = -thumbImgLength * (1 + SCROLLBAR_OFFSET_MULIPLE) / 2;
    ResizeThumb(0);
}

void Kit2dUIScrollbarExt::UpdateThumbsPosition() {
    const float reach = (center->LocalScale().y + SCROLLBAR_WIDTH()) / 2;
    top->SetLocalY(reach);
    bot->SetLocalY(-reach);
}

void Kit2dUIScrollbarExt::ResizeThumb(float flowAmount) {
    const float squash = thumbLength > 0 ? std::abs(flowAmount) * scrollBarLength / thumbLength : 0;
    // The cap keeps the middle piece from getting a negative length.
    const float lost = std::min(squash, thumbImgLength);
    center->SetLocalScale({SCROLLBAR_WIDTH(), thumbImgLength - lost, 1});
    // Shifting by half the loss holds the edge at the overrun end still: when 2.375 loses 0.4 to a
    // positive flow, the pivot drops by 0.2 and the bottom edge stays put.
    pivot->SetLocalY(pivotPosY - std::copysign(lost / 2, flowAmount));
    UpdateThumbsPosition();
}

void Kit2dUIScrollbarExt::OnFrame() {
    const float overflow = rawPercent - percent;
    if (pivot) ResizeThumb(std::abs(overflow) > kOverflowTolerance ? overflow : 0);
}

void Kit2dUIScrollbarExt::AnimateShow() {
    FadeTo(0.5f, 0.2f);
}

void Kit2dUIScrollbarExt::AnimateHide() {
    FadeTo(0, 0.3f).Delay(0.35f);
}

Tween Kit2dUIScrollbarExt::FadeTo(float alpha, float seconds) {
    // Drops the previous fade, so that a hide still waiting out its delay can't undo a new show.
    Tweens::Kill(*this);
    return Tween::Colour(
               *this, [this] { return matColor; }, [this](Color color) { SetMatColor(color); },
               Color::Black().WithAlpha(alpha), seconds)
        .Ease(Ease::Linear)
        .Id(Owner().Name());
}

void Kit2dUIScrollbarExt::SetMatColor(Color color) {
    matColor = color;
    for (Renderer* piece : Owner().FindAllBelow<Renderer>(Search::InactiveToo)) piece->SetTint(color);
}
