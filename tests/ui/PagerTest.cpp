/*
 * Drags a pointer over four controls, lets them come to rest and checks where they stop: a page
 * snapper and a carousel in the game's world, then a pager and a button on a canvas. AddSnapper
 * and MakeCanvasPager build the two pagers. Distances are world units in the first two tests and
 * pixels on the canvas. Within a test each drag starts from where the one before it ended, so the
 * order of the table rows matters.
 */
#include "Screens.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "ui/canvas/UButtonScale.h"
#include "ui/canvas/UScrollPage.h"
#include "ui/canvas/UScrollRect.h"
#include "ui/scroll/IScrollPage.h"
#include "ui/scroll/Kit2dUIScrollPage.h"
#include "ui/scroll/ScrollView.h"

using engine::CanvasRect;

namespace {

// One row of a drag table. A negative distance drags to the left, towards later pages; pageAfter
// is the page at rest afterwards.
struct Swipe {
    float distance;
    float seconds;
    int pageAfter;
};

// Shows the levels 0 to 9, four to a page.
class TenLevels : public Component, public IScrollLevel {
    void OnChangedPage(Kit2dUIScrollPage&, Node& page, int) override { Screens::Note(page.Name()); }
    void OnUpdatePage(Kit2dUIScrollPage&, Node&, int) override {}
    void OnUpdateLevel(Kit2dUIScrollPage&, Node& level, int, int levelIndex, bool& enable) override {
        level.SetName("level" + std::to_string(levelIndex));
        // Five pages of four have room for 20 levels. Page 2 holds 8 to 11, of which 10 and 11 are
        // switched off here, as are the levels of the pages after it.
        enable = levelIndex < 10;
    }
};

void AddSnapper(const Member& scene) {
    const ScrollList list = scene.Scroll("pager", {0, 5}, {11, 10});
    list.area.scrollAxes = Kit2dUIScrollableArea::Axes::XAxis;
    list.area.Owner().Add<HitBox>(Vec2(0));
    scene.root.Add<TenLevels>();
    auto& pager = list.area.Owner().Add<Kit2dUIScrollPage>();
    pager.pageCamera = scene.cam;
    pager.designInEditor = false;
    pager.useLevelPackage = true;
    pager.packageWidth = pager.packageHeight = 2;
    pager.levelTemplate = [](Node& node) { node.Add<Sprite>("ui_star"); };
    pager.eventListener = scene.root;
    pager.pageIconAlign = Kit2dUIScrollPage::PAGE_ICON_ALIGN::BOTTOM;
    pager.SetPageCount(5);
}

// Three pages of 400 by 400 in the middle of the screen; the first holds a vertical list.
UScrollPage& MakeCanvasPager() {
    Node& view = CanvasRect::AddPinned(engine::Canvas::Create("canvas"), "view", Align::Center, {0, 0}, {400, 400});
    // The view stays inactive until its pages, the list and the indicator setting are in place,
    // and is then switched on as a whole.
    view.SetActive(false);
    view.Add<engine::CanvasImage>(Color::White());
    Node& content = CanvasRect::AddFilling(view, "content");
    view.Add<engine::CanvasScrollView>().content = content.Get<CanvasRect>();
    view.Get<engine::CanvasScrollView>().vertical = false;
    for (const char* name : {"p0", "p1", "p2"}) CanvasRect::AddFilling(content, name).Add<engine::CanvasImage>(Color());
    auto& list = content.Child("p0").Add<UScrollRect>();
    list.horizontal = false;
    // The rows are 450 high in a list of 400, which leaves just 50 to scroll.
    list.content = CanvasRect::AddPinned(list.Owner(), "rows", Align::Top, {0, 0}, {400, 450}).Get<CanvasRect>();
    auto& pager = view.Add<UScrollPage>();
    pager.useIndicator = true;
    view.SetActive(true);
    return pager;
}

}  // namespace

TEST(PageSnapper, TurnsOnePageForAFlickOrALongEnoughDrag) {
    Screens game(With(AddSnapper));
    auto& pager = game.Get("pager").Get<Kit2dUIScrollPage>();
    // A fifth of a page is 2.25 units.
    for (const Swipe& swipe : {Swipe{-1.8f, 1, 0}, {-2.7f, 1, 1}, {-1, 0.1f, 2}, {1, 0.1f, 1}, {-1, 0.1f, 2}}) {
        // Throws away what earlier swipes noted, so that the check after the loop sees the last
        // swipe alone.
        game.Heard();
        game.Drag(game.At({0, 0}), game.At({swipe.distance, 0}), swipe.seconds);
        game.Settle();
        EXPECT_EQ(pager.PageIndex(), swipe.pageAfter);
        EXPECT_NEAR(game.Get("Page" + std::to_string(swipe.pageAfter)).Position().x, 0, 0.01f);
    }
    EXPECT_EQ(game.Heard(), (Lines{"Page2", "One.OnCompleteSwipe(1)"}));
    EXPECT_TRUE(game.Shows("Page2/level9"));
    EXPECT_FALSE(game.Shows("level10"));
    // Page 2 is the middle one of five, so its icon sits at the centre of the row.
    EXPECT_EQ(game.Get("ActiveIcon").LocalPosition().x, 0);

    pager.ChangePage(99, false);
    // An index past the end is brought back to the last of the five pages, number 4.
    EXPECT_EQ(pager.PageIndex(), 4);
    EXPECT_FALSE(game.Shows("Page5"));
}

TEST(Carousel, MovesOnPastAQuarterStepAlongItsAxis) {
    Screens game(With([](const Member& scene) {
        const Panel view = scene.Group("carousel");
        view.node.Add<HitBox>(Vec2(11, 10));
        auto& carousel = view.node.Add<ScrollView>();
        carousel.viewCamera = scene.cam;
        carousel.itemRoot = view.Group("items");
        for (const float x : {0.0f, 3.0f, 6.0f, 9.0f}) {
            carousel.items.emplace_back(carousel.itemRoot->AddChild("item", Vec2(x, 0)));
        }
    }));
    auto& carousel = game.Get("carousel").Get<ScrollView>();
    // Items are 3 apart, so a quarter step is 0.75: a drag of 0.6 falls back and one of 0.9 moves
    // on. From item 1, 4.5 is one step and a half, which ends at item 3. There a further drag to
    // the left has no effect, and 1 to the right returns to item 2.
    const std::pair<Vec2, int> drags[] = {{{-0.6f, 0}, 0}, {{-0.9f, 0}, 1}, {{-4.5f, 0}, 3}, {{-2, 0}, 3}, {{1, 0}, 2}};
    for (const auto& [to, index] : drags) {
        game.Drag(game.At({0, 0}), game.At(to));
        game.Wait(2);
        EXPECT_EQ(carousel.GetScrollIndex(), index);
        EXPECT_NEAR(carousel.items[index]->Position().x, 0, 0.01f);
    }
    game.Press(game.At({0, 0}));
    game.MoveTo(game.At({0.5f, 3}));
    // While the pointer is still down, a mostly vertical move must not shift the items, not even
    // by its 0.5 across.
    EXPECT_NEAR(carousel.items[2]->Position().x, 0, 0.01f);
}

TEST(CanvasPager, FlicksTurnPagesAlsoFromANestedList) {
    Game game({.boot = Boot::EngineOnly});
    UScrollPage& pager = MakeCanvasPager();
    std::vector<int> gone;
    pager.onDisappearPage.SubscribeStatic([&](int index, Node&) { gone.push_back(index); });
    game.Step();
    EXPECT_EQ(game.Get("content").Get<CanvasRect>().Size(), Vec2(1200, 400));

    const Vec2 middle = Screen::Size() / 2.0f;
    game.Drag(middle, middle + Vec2(0, 150));
    // The drag of 150 is held to the 50 there are: the rows' lower edge rises from 250 below the
    // middle to 200 below it, the edge of the view.
    EXPECT_NEAR(game.Get("rows").Get<CanvasRect>().ScreenArea().min.y, middle.y - 200, 0.01f);
    // The first and third drags both run at 250 pixels a second, so distance decides: 100 is too
    // little, 250 is enough. The same 100 in half the time turns the page as a flick, except on
    // the last page.
    for (const Swipe& swipe : {Swipe{-100, 0.4f, 0}, {-100, 0.2f, 1}, {-250, 1, 2}, {-100, 0.2f, 2}}) {
        game.Drag(middle, middle + Vec2(swipe.distance, 0), swipe.seconds);
        game.Wait(2);
        EXPECT_EQ(pager.CurrentIndex(), swipe.pageAfter);
    }
    // The failed first swipe brings page 1 into sight and lets it go again, hence the leading 1.
    // Then 0 and 1 go as their pages are turned, and the flick on the last page adds nothing.
    EXPECT_EQ(gone, (std::vector{1, 0, 1}));
    EXPECT_TRUE(game.Get("Indicators").Children().back()->Get<engine::CanvasToggle>().IsOn());

    game.ExpectLog("UScrollPage.RemovePage : Out of index");
    EXPECT_FALSE(pager.RemovePage(-1));
    pager.RemovePage(0);
    game.Step();
    // The pager was on page 2. With page 0 removed, the same page has index 1.
    EXPECT_EQ(pager.CurrentIndex(), 1);
    EXPECT_EQ(game.Get("Indicators").Children().size(), 2u);
}

TEST(CanvasButton, GrowsExactlyWhileItIsPressedUnderThePointer) {
    Game game({.boot = Boot::EngineOnly});
    Node& button = CanvasRect::AddPinned(engine::Canvas::Create("canvas"), "button", Align::Center, {0, 0}, {99, 99});
    button.Add<engine::CanvasImage>(Color());
    button.Add<UButtonScale>();
    const Vec2 middle = Screen::Size() / 2.0f;
    // Each step builds on the state left by the one before: the fourth returns with the button
    // still held, and the scale must grow again without a new press.
    const std::pair<std::function<void()>, float> steps[] = {{[&] { game.MoveTo(middle); }, 1},
                                                             {[&] { game.Press(middle); }, 1.1f},
                                                             {[&] { game.MoveTo({0, 0}); }, 1},
                                                             {[&] { game.MoveTo(middle); }, 1.1f},
                                                             {[&] { game.Release(); }, 1}};
    for (const auto& [act, scale] : steps) {
        act();
        game.Wait(0.2f);
        EXPECT_FLOAT_EQ(button.LocalScale().x, scale);
    }
}
