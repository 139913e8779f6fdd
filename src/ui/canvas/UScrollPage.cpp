/*
 * Lays pages side by side in a scroll view's content and glides the content until one page sits in
 * the middle. Initialize pins the content and its children, and ArrangePages gives the pages their
 * offsets. After a drag, OnEndDrag has MoveTo set the destination that OnFrame then approaches;
 * SetCurrentIndex jumps instead. Scrolling calls InvalidatePages, which reports pages that
 * appeared or left and updates the dots. Page offsets must be set before a destination is taken,
 * as it is derived from them.
 */
#include "ui/canvas/UScrollPage.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"

using engine::CanvasRect;

namespace {

// Nearer than this, the glide lands exactly on the destination, which lets the equality test in
// OnFrame end it.
constexpr float kLandingDistance = 0.01f;

// Ties the rectangle to one point of its parent, keeping its size.
void Pin(CanvasRect& rect, Vec2 anchor, Vec2 pivot) {
    const Vec2 size = rect.Size();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.SetSize(size);
}

}  // namespace

void UScrollPage::Initialize() {
    auto& scrollRect = Owner().Get<engine::CanvasScrollView>();
    scrollRectTF = Owner().Get<CanvasRect>();
    if (Picture::Exists(indicatorSelected)) {
        indicatorSize = Picture::Named(indicatorSelected)->size * engine::Canvas::kUnitsPerWorldUnit;
    }
    content = scrollRect.content;
    if (!content) return Log::Error("UScrollPage.Start : Content is null.");

    // Inertia and the scroll view's own limits would compete with OnFrame's glide for the offset.
    scrollRect.inertia = false;
    scrollRect.movement = engine::CanvasScrollView::Movement::Unrestricted;
    scrollRect.onScrolled.Subscribe(*this, &UScrollPage::InvalidatePages);
    // The content's left edge hangs from its parent's middle and page offsets count from that
    // edge, so moving the content by minus a page's x centres the page. RestOffset relies on this.
    Pin(*content, Align::Center, Align::Left);
    for (Node* child : content->Owner().Children()) {
        pages.emplace_back(child->Get<CanvasRect>());
        Pin(*pages.back(), Align::Left, Align::Center);
    }
    ArrangePages();
    if (useIndicator) BuildIndicator();
}

int UScrollPage::CurrentIndex() const {
    if (!content) Log::Error("UScrollPage.CurrentIndex : Content is null.");
    return GetClosestIndex();
}

int UScrollPage::GetClosestIndex() const {
    const auto distanceTo = [this](int index) { return glm::distance(RestOffset(index), content->Offset()); };
    int closest = -1;
    for (int i = 0; i < PageCount(); ++i) {
        if (closest < 0 || distanceTo(i) < distanceTo(closest)) closest = i;
    }
    return closest;
}

void UScrollPage::SetCurrentIndex(int index) {
    // Ignoring such an index makes MoveNext on the last page, MovePrev on the first and the -1 of
    // an empty pager do nothing.
    if (index < 0 || index >= PageCount()) return;
    destination = RestOffset(index);
    content->SetOffset(destination);
}

void UScrollPage::MoveTo(int index) {
    if (!pages.empty()) destination = RestOffset(std::clamp(index, 0, PageCount() - 1));
}

float UScrollPage::NextPageX(const CanvasRect* previous) const {
    // With a view and pages 600 wide and a gap of 20, the pages lie at 300, 920 and 1540.
    if (!previous) return scrollRectTF->Size().x / 2;
    return previous->Offset().x + previous->Size().x + static_cast<float>(pageGap);
}

void UScrollPage::AddPage(CanvasRect& page) {
    if (!content) return;
    page.Owner().SetParent(content->Owner(), Keep::LocalPose);
    Pin(page, Align::Left, Align::Center);
    page.SetOffset({NextPageX(pages.empty() ? nullptr : pages.back().Get()), 0});
    pages.emplace_back(page);
    InvalidateContentSize();
    if (useIndicator) BuildIndicator();
    if (PageCount() == 1) SetCurrentIndex(0);
}

CanvasRect* UScrollPage::RemovePage(int index) {
    if (index < 0 || index >= PageCount()) {
        Log::Error("UScrollPage.RemovePage : Out of index");
        return nullptr;
    }
    CanvasRect* page = pages[index];
    pages.erase(pages.begin() + index);
    page->Owner().SetParent(nullptr);
    ArrangePages();
    if (useIndicator) BuildIndicator();
    return page;
}

void UScrollPage::ArrangePages() {
    const CanvasRect* previous = nullptr;
    for (CanvasRect* page : pages) {
        page->SetOffset({NextPageX(previous), 0});
        previous = page;
    }
    InvalidateContentSize();
    SetCurrentIndex(GetClosestIndex());
}

void UScrollPage::InvalidateContentSize() {
    if (!content) return;
    Vec2 size = scrollRectTF->Size();
    if (pages.empty()) {
        destination = Vec2(0);
        content->SetOffset(destination);
    } else {
        // Ends the content half a view past the last page's centre: 300 + 1540 = 1840 for pages at
        // 300, 920 and 1540 in a view 600 wide.
        size.x = size.x / 2 + pages.back()->Offset().x;
    }
    content->SetSize(size);
}

void UScrollPage::InvalidatePages() {
    if (!content) return;
    // Half a pixel of rounding must not bring a neighbour into view.
    const Rect area = scrollRectTF->ScreenArea();
    const Rect view = Rect::Around(area.Center(), area.Size() - 1.0f);
    std::vector<int> visible;
    for (int i = 0; i < PageCount(); ++i) {
        if (pages[i]->ScreenArea().Overlaps(view)) visible.push_back(i);
    }
    // Stored before the events go out, so that a handler that calls back into this method compares
    // with the new list.
    const std::vector<int> before = std::exchange(visiblePages, visible);
    const auto reportMissing = [this](const std::vector<int>& all, const std::vector<int>& others, const auto& event) {
        for (const int i : all) {
            // The old list may hold indices of pages removed since; those past the end are
            // skipped.
            if (i < PageCount() && std::ranges::count(others, i) == 0) event(i, pages[i]->Owner());
        }
    };
    reportMissing(visible, before, onAppearPage);
    reportMissing(before, visible, onDisappearPage);
    UpdateIndicator();
}

void UScrollPage::BuildIndicator() {
    if (!indicatorRoot) {
        const CanvasRect& view = *scrollRectTF;
        const float side = indicatorPosition == INDICATOR_POSITION::TOP ? 1 : -1;
        const Vec2 middle = view.Offset() + view.LocalArea().Center();
        const Vec2 offset = middle + Vec2(0, side * (view.Size().y / 2 + indicatorFromScroll));
        const Vec2 anchor = glm::mix(view.anchorMin, view.anchorMax, view.pivot);
        indicatorRoot = CanvasRect::AddPinned(*Owner().Parent(), "Indicators", anchor, offset, Vec2(0))
                            .Add<engine::CanvasToggleGroup>();
    }
    while (indicators.size() < pages.size()) indicators.emplace_back(AddIndicator());
    for (; indicators.size() > pages.size(); indicators.pop_back()) indicators.back()->Owner().Destroy();
    for (int i = 0; i < PageCount(); ++i) {
        const float x = indicatorSize.x * (static_cast<float>(i) - static_cast<float>(PageCount()) / 2);
        indicators[i]->Owner().Get<CanvasRect>().SetOffset({x, 0});
    }
    UpdateIndicator();
}

engine::CanvasToggle& UScrollPage::AddIndicator() {
    Node& dot = CanvasRect::AddPinned(indicatorRoot->Owner(), "Indicator", Align::Center, Vec2(0), indicatorSize);
    Node& background = CanvasRect::AddFilling(dot, "Background");
    background.Add<engine::CanvasImage>(indicatorUnselected).catchesPointer = false;
    Node& mark = CanvasRect::AddFilling(background, "Mark");
    mark.Add<engine::CanvasImage>(indicatorSelected).catchesPointer = false;
    mark.SetActive(false);

    auto& toggle = dot.Add<engine::CanvasToggle>();
    toggle.mark = mark;
    toggle.group = indicatorRoot;
    toggle.isInteractable = false;
    return toggle;
}

void UScrollPage::UpdateIndicator() {
    const int closest = GetClosestIndex();
    for (int i = 0; i < std::ssize(indicators); ++i) indicators[i]->SetOnSilently(i == closest);
}

void UScrollPage::OnFrame() {
    if (!content || dragging || content->Offset() == destination) return;
    // At 60 frames a second and the default speed of 10, a frame covers a sixth of the remaining
    // way. The clamp keeps a long frame from overshooting.
    const Vec2 offset = Lerp(content->Offset(), destination, Clamp01(transferSpeed * Time::Delta()));
    content->SetOffset(glm::distance(offset, destination) < kLandingDistance ? destination : offset);
}

bool UScrollPage::OnPointer(const engine::PointerEvent& event) {
    if (content && event.kind == engine::PointerEvent::Kind::BeginDrag) OnBeginDrag();
    if (content && event.kind == engine::PointerEvent::Kind::EndDrag) OnEndDrag();
    // The scroll view on this node takes the drag.
    return false;
}

void UScrollPage::OnBeginDrag() {
    dragging = true;
    beginDragIndex = GetClosestIndex();
    downValue = content->Offset().x;
    pressTime = Time::RealNow();
}

void UScrollPage::OnEndDrag() {
    dragging = false;
    const int closest = GetClosestIndex();
    const auto held = static_cast<float>(Time::RealNow() - pressTime);
    // A drag that has brought another page closest, or took too long, settles on the closest page.
    // Leaving here when no time has passed also keeps zero out of the division below.
    if (closest != beginDragIndex || held <= 0 || held >= swipeTimeThreshold) return MoveTo(closest);

    // Units a second times the frame's length gives units a frame: 120 units to the left in 0.2 s,
    // at 60 frames a second, make -10. That exceeds the default threshold of 5 and turns to the
    // next page.
    const float speed = Time::Delta() * (content->Offset().x - downValue) / held;
    // MoveTo clamps the index, so a flick beyond either end returns to the end page. A slower move
    // leaves the destination as it was, and the content glides back to it.
    if (std::abs(speed) > swipeMoveThreshold) MoveTo(closest + (speed < 0 ? 1 : -1));
}
