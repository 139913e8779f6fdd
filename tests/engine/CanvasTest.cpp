/*
 * Builds a small tree of pinned and filling rectangles, then changes it step by step. Before a
 * change a further layout must do no work; after it exactly one more must be counted, and it must
 * leave each rectangle where a fresh placing would put it.
 */
#include "engine/Probe.h"
#include "engine/canvas/Canvas.h"

namespace {

using namespace engine;

// Whether every rectangle already stands where it belongs, which placing each again shows.
bool IsEveryRectPlaced(Node& root) {
    for (const CanvasRect* rect : root.FindAllBelow<CanvasRect>()) {
        // Compares positions only; a rectangle whose size alone is out of date is not noticed.
        const Vec3 before = rect->Owner().LocalPosition();
        rect->Place();
        if (rect->Owner().LocalPosition() != before) return false;
    }
    return true;
}

TEST_F(EngineTest, ACanvasLaysItselfOutAgainOnlyAfterAChange) {
    Node& root = Canvas::Create("canvas");
    const Canvas& canvas = root.Get<Canvas>();
    Node& panel = CanvasRect::AddPinned(root, "panel", Align::TopLeft, {10, -10}, {200, 100});
    Node& inner = CanvasRect::AddFilling(panel, "inner", 5);
    Node& corner = CanvasRect::AddPinned(inner, "corner", Align::BottomRight, {-4, 4}, {20, 20});
    Node& side = CanvasRect::AddPinned(root, "side", Align::Right, {-10, 0}, {50, 50});
    // Uses up the changes made by building the tree, so that the first round starts from a settled
    // canvas.
    canvas.Layout();
    game.Step();

    // The order matters, because the changes pile up on one tree. The inner panel is hidden before
    // it is shown again, and the corner moves below the side before that is destroyed, so nothing
    // after that may touch either.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"an offset", [&] { panel.Get<CanvasRect>().SetOffset({30, -40}); }},
        {"a size", [&] { panel.Get<CanvasRect>().SetSize({300, 120}); }},
        {"an anchor", [&] { inner.Get<CanvasRect>().anchorMin = {0.5f, 0}; }},
        {"a pivot", [&] { corner.Get<CanvasRect>().pivot = Align::TopLeft; }},
        {"a new child", [&] { CanvasRect::AddPinned(corner, "dot", Align::Center, {3, 3}, {4, 4}); }},
        {"a hidden child", [&] { inner.SetActive(false); }},
        {"a shown child", [&] { inner.SetActive(true); }},
        {"a new parent", [&] { corner.SetParent(side, Keep::LocalPose); }},
        {"a destroyed child", [&] { side.Destroy(); }},
        {"the screen", [&] { Screen::SetSize(720, 1600); }},
    };
    for (const auto& [change, make] : changes) {
        const int before = canvas.LayoutCount();
        canvas.Layout();
        EXPECT_EQ(canvas.LayoutCount(), before) << "nothing changed before " << change;

        make();
        game.Step();
        canvas.Layout();
        // One more, not merely a higher count: a change must not cause repeated layouts.
        EXPECT_EQ(canvas.LayoutCount(), before + 1) << change;
        EXPECT_TRUE(IsEveryRectPlaced(root)) << change;
    }
}

}  // namespace
