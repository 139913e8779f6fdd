// Turns the canvas scroll view on its node into a horizontal pager: the content glides to a whole page, a flick turns
// one, and an optional row of dots shows which. Lengths are canvas units.
#pragma once

#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/canvas/CanvasScrollView.h"
#include "engine/canvas/CanvasToggle.h"

class UScrollPage : public Component, public engine::PointerListener {
public:
    enum class INDICATOR_POSITION { TOP, BOTTOM };

    int pageGap = 0;
    // The share of the remaining way that the glide covers in a second.
    float transferSpeed = 10;
    // A flick is faster than this many units a frame, and shorter than this many seconds.
    float swipeMoveThreshold = 5;
    float swipeTimeThreshold = 0.3f;
    bool useIndicator = false;
    float indicatorFromScroll = 10;
    INDICATOR_POSITION indicatorPosition = INDICATOR_POSITION::BOTTOM;
    std::string indicatorSelected = "ui_dot_on";
    std::string indicatorUnselected = "ui_dot_off";
    Event<int, Node&> onAppearPage, onDisappearPage;

    // The page nearest the view; -1 without pages.
    int CurrentIndex() const;
    // Jumps there.
    void SetCurrentIndex(int index);
    int PageCount() const { return static_cast<int>(pages.size()); }
    int GetClosestIndex() const;
    // Glides there.
    void MoveTo(int index);
    void MoveNext() { SetCurrentIndex(CurrentIndex() + 1); }
    void MovePrev() { SetCurrentIndex(CurrentIndex() - 1); }

    void AddPage(engine::CanvasRect& page);
    // The page, now a root of its own; null for an index out of range.
    engine::CanvasRect* RemovePage(int index);

    // Reports the pages that have come into view or left it.
    void InvalidatePages();
    void InvalidateContentSize();
    void ArrangePages();
    void BuildIndicator();
    void UpdateIndicator();

    bool OnPointer(const engine::PointerEvent& event) override;
    void OnBeginDrag();
    void OnEndDrag();

protected:
    void OnWake() override { Initialize(); }
    void OnEnable() override { InvalidatePages(); }
    void OnStart() override { InvalidatePages(); }

private:
    void OnFrame() override;
    void Initialize();
    Vec2 RestOffset(int index) const { return pages[index]->Offset() * Vec2(-1, 1); }
    float NextPageX(const engine::CanvasRect* previous) const;
    engine::CanvasToggle& AddIndicator();

    bool dragging = false;
    float downValue = 0;
    double pressTime = 0;
    int beginDragIndex = 0;
    Vec2 destination{0};
    Vec2 indicatorSize{0};
    Ref<engine::CanvasRect> content;
    Ref<engine::CanvasRect> scrollRectTF;
    Ref<engine::CanvasToggleGroup> indicatorRoot;
    std::vector<int> visiblePages;
    std::vector<Ref<engine::CanvasRect>> pages;
    std::vector<Ref<engine::CanvasToggle>> indicators;
};
