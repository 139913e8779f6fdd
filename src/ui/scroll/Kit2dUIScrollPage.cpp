/*
 * Maps page indices onto the 0 to 1 value of the scrollable area on the same node, so that
 * turning, dragging and snapping all come down to moving that value. OnWake finds the parts and
 * sets the page count; until that succeeds, the setters only store what they are given. A press
 * and its release pick a target page, TweenTo moves the value there, and SetPageIndex places and
 * fills the pages around the target without waiting for the tween.
 */
#include "ui/scroll/Kit2dUIScrollPage.h"

#include "data/levels/PackagePage.h"
#include "ui/scroll/IScrollPage.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"

namespace {

Node& BuildOrEmpty(std::string name, Node& parent, const Templates::Builder& builder) {
    return builder ? Node::Build(std::move(name), &parent, builder) : parent.AddChild(std::move(name));
}

}  // namespace

// Reports only the first missing part. The event listener is optional, and one without the right
// interface does not stop the pager from working.
bool Kit2dUIScrollPage::FindParts() {
    scroll = Owner().Find<Kit2dUIScrollableArea>();
    boxCollider = Owner().Find<HitBox>();
    const char* complaint = !scroll        ? "Can't find 'Kit2dUIScrollableArea' component."
                            : !boxCollider ? "Can't find 'BoxCollider' component."
                            : !pageCamera  ? "'Page Camera' must be set."
                                           : nullptr;
    if (complaint) {
        Log::Warning(complaint);
        return false;
    }
    if (eventListener) {
        // UpdatePage casts the listener to IScrollLevel when packages are used, so a plain
        // IScrollPage is not accepted here.
        listener = useLevelPackage ? eventListener->Find<IScrollLevel>() : eventListener->Find<IScrollPage>();
        if (useLevelPackage && !listener) Log::Warning("Event Listener must inherit 'IScrollLevel'");
    }
    return true;
}

void Kit2dUIScrollPage::OnWake() {
    initialized = FindParts();
    if (!initialized) return;
    scroll->SetVisibleAreaLength(PageLength());
    if (designInEditor) {
        designPages = customPages;
        SetPageCount(customPages.empty() ? preparePageCount : static_cast<int>(customPages.size()));
    } else {
        // The three pages must exist before the count is set, because Invalidate dereferences each
        // of them.
        for (Ref<Node>& page : pages) page = MakePage();
        SetPageCount(pageCount);
    }
}

void Kit2dUIScrollPage::OnEnable() {
    if (!initialized) return;
    scroll->backgroundUIItem->OnDown.Subscribe(*this, &Kit2dUIScrollPage::OnPress);
    scroll->backgroundUIItem->OnRelease.Subscribe(*this, &Kit2dUIScrollPage::OnLift);
}

void Kit2dUIScrollPage::OnDisable() {
    // A release that arrives later then finds no drag to finish.
    isDragging = false;
    if (!scroll || !scroll->backgroundUIItem) return;
    scroll->backgroundUIItem->OnDown.Unsubscribe(*this);
    scroll->backgroundUIItem->OnRelease.Unsubscribe(*this);
}

Ref<Node> Kit2dUIScrollPage::MakePage() {
    Node& page = BuildOrEmpty("Page", *scroll->contentContainer, pageTemplate);
    // A template may bring its own PackagePage; it is reused rather than doubled.
    if (useLevelPackage) (page.Find<PackagePage>() ? page.Get<PackagePage>() : page.Add<PackagePage>()).Reset(*this);
    return page;
}

float Kit2dUIScrollPage::PageLength() const {
    return pageLengthIsScreen ? pageCamera->ViewSize().x : pageGap;
}

// The inner maximum keeps the range valid for an empty pager, which yields index 0.
int Kit2dUIScrollPage::Clamped(int index) const {
    return std::clamp(index, 0, std::max(0, pageCount - 1));
}

// The recycled pages hold the previous, current and next index in slots 0, 1 and 2: with index 4
// current, page 3 is in slot 0. Any index further away has no slot, so callers stay within one of
// the current page.
Node* Kit2dUIScrollPage::PageAt(int index) const {
    if (index < 0 || index >= pageCount) return nullptr;
    return designInEditor ? designPages[index] : pages[index - pageIndex + 1];
}

// Does not scroll; callers move the value themselves. The listener hears of the change after the
// pages around the index have been refilled.
void Kit2dUIScrollPage::SetPageIndex(int index) {
    if (std::exchange(pageIndex, Clamped(index)) == pageIndex || !initialized) return;
    Invalidate();
    if (listener) listener->OnChangedPage(*this, *PageAt(pageIndex), pageIndex);
}

// Starts again at the first page. Designed pages are added when too few exist but not removed when
// the count falls; Invalidate switches the surplus off.
void Kit2dUIScrollPage::SetPageCount(int count) {
    pageCount = std::max(0, count);
    // Five pages lie 0.25 apart, and a sensitivity of 0.2 then gives a threshold of 0.05. Below
    // two pages a distance of 1 avoids dividing by zero.
    valuePerPage = pageCount < 2 ? 1 : 1 / static_cast<float>(pageCount - 1);
    threshold = std::min(1.0f, valuePerPage * movementSensitivity);
    pageIndex = 0;
    if (!initialized) return;

    // A tween still running would go on writing its own value over the reset.
    StopTween();
    while (designInEditor && std::ssize(designPages) < pageCount) designPages.push_back(MakePage());
    Invalidate();
    scroll->SetValue(0);
    scroll->SetContentLength(PageLength() * static_cast<float>(pageCount));
    if (pageIconAlign != PAGE_ICON_ALIGN::DISABLE) BuildIcons();
}

void Kit2dUIScrollPage::SetPageGap(float gap) {
    pageGap = gap;
    if (!initialized) return;
    scroll->SetVisibleAreaLength(PageLength());
    scroll->SetContentLength(PageLength() * static_cast<float>(pageCount));
    // The value of a page depends on the count alone, so this puts the current page back in its
    // place under the new lengths.
    scroll->SetValue(valuePerPage * static_cast<float>(pageIndex));
    Invalidate();
}

// At either end a recycled page falls on index -1 or on the page count; it is still placed, but
// switched off.
void Kit2dUIScrollPage::Invalidate() {
    if (!initialized) return;
    const auto place = [this](Node& page, int index, bool mayShow) {
        page.SetName("Page" + std::to_string(index));
        page.SetLocalX(PageLength() * static_cast<float>(index));
        page.SetActive(mayShow && index >= 0 && index < pageCount);
    };
    if (designInEditor) {
        for (int i = 0; i < std::ssize(designPages); ++i) {
            place(*designPages[i], i, !autoDeactivePage || std::abs(i - pageIndex) <= 1);
        }
    } else {
        for (int j = 0; j < std::ssize(pages); ++j) place(*pages[j], pageIndex - 1 + j, true);
    }
    // The bounds keep to existing pages, and an empty pager skips the loop.
    for (int i = std::max(0, pageIndex - 1); i <= std::min(pageCount - 1, pageIndex + 1); ++i) UpdatePage(i);
    PlaceIcons();
}

void Kit2dUIScrollPage::UpdatePage(int index) {
    Node* page = PageAt(index);
    if (!page) return Log::Error("Wrong page index.");
    if (!listener) return;
    listener->OnUpdatePage(*this, *page, index);

    const auto* package = page->Find<PackagePage>();
    if (!useLevelPackage || !package) return;
    // Level indices run on across pages: with 25 cells a page, cell 3 of page 2 is level 53.
    const int cellCount = packageWidth * packageHeight;
    for (int cell = 0; cell < cellCount; ++cell) {
        Node* level = (*package)[cell];
        // The first empty cell ends the grid.
        if (!level) break;
        // A cell stays hidden unless the listener asks for it.
        bool enable = false;
        dynamic_cast<IScrollLevel&>(*listener).OnUpdateLevel(*this, *level, index, cell + cellCount * index, enable);
        level->SetActive(enable);
    }
}

// Gives 0 for recycled pages without packages, so their icons sit at the bare margin from the
// centre.
float Kit2dUIScrollPage::PageHeight() const {
    const Node* page = designInEditor ? PageAt(pageIndex) : nullptr;
    if (auto* renderer = page ? page->Find<Renderer>() : nullptr) return renderer->Bounds().Height();
    return useLevelPackage ? (levelSize.y + packageMargin.y) * static_cast<float>(packageHeight) : 0;
}

// Can run again after each change of the count: it reuses what exists and adds only the missing
// icons.
void Kit2dUIScrollPage::BuildIcons() {
    if (!iconsParent) iconsParent = Owner().AddChild("PageIcons");
    const float side = pageIconAlign == PAGE_ICON_ALIGN::TOP ? 1 : -1;
    iconsParent->SetLocalY(side * (iconMargin + PageHeight() / 2));
    if (!activeIcon) activeIcon = BuildOrEmpty("ActiveIcon", *iconsParent, activePageIcon);
    // One fewer than the pages, since the active icon stands for the current one.
    while (std::ssize(pageIcons) < pageCount - 1) {
        pageIcons.emplace_back(BuildOrEmpty("Icon" + std::to_string(pageIcons.size()), *iconsParent, deactivePageIcon));
    }
    PlaceIcons();
}

// The plain icons take the places that the active one leaves free.
void Kit2dUIScrollPage::PlaceIcons() {
    if (!activeIcon) return;
    const auto place = [this](Node& icon, int slot) {
        // Centres the row: five pages with an offset of 0.5 run from -1 to 1.
        icon.SetLocalX(iconOffset * (static_cast<float>(slot) - static_cast<float>(pageCount - 1) / 2));
        icon.SetActive(slot < pageCount);
    };
    place(*activeIcon, pageIndex);
    // With index 2 of five, icons 0 and 1 keep their slots while icons 2 and 3 move to slots 3 and
    // 4.
    for (int i = 0; i < std::ssize(pageIcons); ++i) place(*pageIcons[i], i < pageIndex ? i : i + 1);
}

void Kit2dUIScrollPage::ChangePage(int index, bool withAnimation, float duration) {
    index = Clamped(index);
    if (index == pageIndex || !initialized) return;
    const float value = valuePerPage * static_cast<float>(index);
    if (withAnimation) {
        TweenTo(value, duration);
    } else {
        StopTween();
        scroll->SetValue(value);
    }
    SetPageIndex(index);
}

void Kit2dUIScrollPage::GoTo(int index, float duration) {
    ChangePage(index, true, duration);
}

void Kit2dUIScrollPage::OnPress() {
    if (pageCount <= 1 || std::exchange(isDragging, true)) return;
    // The finger takes over from a running turn, so downValue may lie between two pages.
    StopTween();
    downValue = scroll->Value();
    pressTime = Time::RealNow();
}

void Kit2dUIScrollPage::OnLift() {
    if (!std::exchange(isDragging, false)) return;
    upValue = scroll->Value();
    const float delta = upValue - downValue;
    if (delta != 0) {
        const int target = Clamped(TargetAfterDrag(delta, static_cast<float>(Time::RealNow() - pressTime)));
        // The further the drag has gone, the shorter the rest: 0.1 of a 0.25 page leaves 0.3
        // seconds. Past a whole page this turns negative, which TweenTo raises to 0.
        TweenTo(valuePerPage * static_cast<float>(target), kTurnSeconds * (1 - std::abs(delta) / valuePerPage));
        SetPageIndex(target);
        return;
    }
    // A press that only caught a moving page has no delta, yet must still bring the page to rest.
    const float pageValue = valuePerPage * static_cast<float>(pageIndex);
    if (upValue != pageValue) TweenTo(pageValue, kTurnSeconds * std::abs(upValue - pageValue) / valuePerPage);
}

// A flick is judged by speed and a slow drag by distance. With a threshold of 0.05 and a
// sensitivity of 0.5, a flick needs more than 0.025 per second while a drag must cover more than
// 0.05. The result may lie one past either end, so OnLift clamps it.
int Kit2dUIScrollPage::TargetAfterDrag(float delta, float heldSeconds) const {
    const bool isFlick = heldSeconds > 0 && heldSeconds < accelerationThresholdTime;
    const bool movesOn =
        isFlick ? std::abs(delta) / heldSeconds > threshold * accelerationSensitivity : std::abs(delta) > threshold;
    if (!movesOn) return pageIndex;

    const int neighbour = pageIndex + (delta > 0 ? 1 : -1);
    if (pageLengthIsScreen) return neighbour;
    // The content moves to negative x: at -7 with a gap of 3 the nearest page is 2. A flick that
    // ends nearest to its own page still turns to the neighbour.
    const int nearest = std::max(0, RoundToInt(scroll->contentContainer->LocalPosition().x / -pageGap));
    return isFlick && nearest == pageIndex ? neighbour : nearest;
}

void Kit2dUIScrollPage::TweenTo(float destination, float duration) {
    if (destination != prevDestinationValue) StopTween();
    // A tween already on its way to the same destination keeps its original timing.
    if (IsTweening()) return;
    prevDestinationValue = destination;
    tweener = Tween::Float(*this, scroll->Value(), destination, std::max(0.0f, duration),
                           [this](float value) { scroll->SetValue(value); });
    tweener.OnComplete([this] {
        // Only this line changes prevPageIndex, so the message carries the page index as of the
        // last completed tween.
        const int before = std::exchange(prevPageIndex, pageIndex);
        if (eventListener) eventListener->Send("OnCompleteSwipe", before, Delivery::Optional);
    });
}
