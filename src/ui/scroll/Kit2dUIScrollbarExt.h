// The thin bar at the right edge of the view that shows only while its area moves, and squashes against the ends.
#pragma once

#include "ui/scroll/Kit2dUIScrollbar.h"

class Kit2dUIScrollbarExt : public Kit2dUIScrollbar {
public:
    // The share of the thumb's length that is left free, half at each end.
    static constexpr float SCROLLBAR_OFFSET_MULIPLE = 0.05f;

    float SCROLLBAR_WIDTH();
    Color MatColor() const { return matColor; }

    void SetBarData(float visibleAreaLength, float contentLength);
    void InitScrollBar(float visibleAreaLength, float contentLength);
    void UpdateScrollBar(float visibleAreaLength, float contentLength);
    void CreateThumb();
    void UpdateScrollBarAppearance();
    // Sets the caps against the ends of the middle piece.
    void UpdateThumbsPosition();
    // `flowAmount` is how far the position lies beyond its range: negative before the start.
    void ResizeThumb(float flowAmount);
    void AnimateShow();
    void AnimateHide();

private:
    void OnFrame() override;
    Camera* FindCamera() const;
    Tween FadeTo(float alpha, float seconds);
    void SetMatColor(Color color);

    Color matColor = Color::Clear();
    Ref<Node> pivot;
    Ref<Node> center;
    Ref<Node> top;
    Ref<Node> bot;
    float rightOffsetX = 0;
    float pivotPosY = 0;
    float thumbImgLength = 0;
    float scrollbarWidth = 0;
};
