// Turns the scrolled area on its node into a horizontal pager that snaps to whole pages. The pages are either designed
// one by one, or three that are recycled around the current index; a listener fills them.
#pragma once

#include <array>
#include <vector>

#include "engine/Vocabulary.h"

class IScrollPage;
class Kit2dUIScrollableArea;

class Kit2dUIScrollPage : public Component {
public:
    enum class PAGE_ICON_ALIGN { DISABLE, TOP, BOTTOM };
    static constexpr float kTurnSeconds = 0.5f;

    float iconOffset = 0.5f;
    float iconMargin = 1;
    // The level grid of a package page.
    int packageWidth = 5;
    int packageHeight = 5;
    Vec2 packageMargin{0};
    Vec2 packageOffset{0};
    Vec2 levelSize{0};

    bool designInEditor = true;
    bool useLevelPackage = false;
    int preparePageCount = 0;
    bool autoDeactivePage = true;
    Ref<Camera> pageCamera;
    Templates::Builder pageTemplate;
    Templates::Builder levelTemplate;
    // Carries the IScrollPage or IScrollLevel, and gets "OnCompleteSwipe" with the index shown before the swipe.
    Ref<Node> eventListener;
    std::vector<Ref<Node>> customPages;
    Templates::Builder activePageIcon;
    Templates::Builder deactivePageIcon;
    PAGE_ICON_ALIGN pageIconAlign = PAGE_ICON_ALIGN::DISABLE;
    bool pageLengthIsScreen = true;
    // The share of a page that a slow drag must cover.
    float movementSensitivity = 0.2f;
    // Shorter presses are flicks.
    float accelerationThresholdTime = 0.3f;
    float accelerationSensitivity = 0.5f;

    int PageIndex() const { return pageIndex; }
    void SetPageIndex(int index);
    int PageCount() const { return pageCount; }
    void SetPageCount(int count);
    // The page width, unless that is the screen's.
    float PageGap() const { return pageGap; }
    void SetPageGap(float gap);

    // Places the pages and has the listener fill those around the index.
    void Invalidate();
    void ChangePage(int index, bool withAnimation, float duration = kTurnSeconds);
    void GoTo(int index, float duration = kTurnSeconds);
    void GoToNextPage() { GoTo(pageIndex + 1); }
    void GoToPrevPage() { GoTo(pageIndex - 1); }
    bool IsTweening() const { return tweener.IsRunning(); }
    void StopTween() { tweener.Kill(); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool FindParts();
    Ref<Node> MakePage();
    float PageLength() const;
    int Clamped(int index) const;
    Node* PageAt(int index) const;
    void UpdatePage(int index);
    void BuildIcons();
    void PlaceIcons();
    float PageHeight() const;

    void OnPress();
    void OnLift();
    int TargetAfterDrag(float delta, float heldSeconds) const;
    void TweenTo(float destination, float duration);

    float pageGap = 0;
    int pageIndex = 0;
    int pageCount = 0;
    int prevPageIndex = 0;
    bool isDragging = false;
    bool initialized = false;
    float valuePerPage = 1;
    float threshold = 0;
    float downValue = 0;
    float upValue = 0;
    double pressTime = 0;
    float prevDestinationValue = 0;
    Tween tweener;
    Ref<Node> activeIcon;
    Ref<Node> iconsParent;
    Ref<IScrollPage> listener;
    Ref<HitBox> boxCollider;
    Ref<Kit2dUIScrollableArea> scroll;
    std::array<Ref<Node>, 3> pages;
    std::vector<Ref<Node>> designPages;
    std::vector<Ref<Node>> pageIcons;
};
