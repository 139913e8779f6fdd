// The popups around a test play, at screens of several sizes: those over the play screen take the whole screen, and
// those that open over the editor, the remove-ads offer after the second interstitial among them, show whole in the
// board's area beside the panel, where their buttons can be reached.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "device/Device.h"
#include "support/EditorGame.h"
#include "support/StandIns.h"
#include "ui/scene/Scene.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

// The editor's own size, a larger and a smaller screen of phone shape, and a landscape one.
constexpr ScreenSize kSizes[] = {{640, 1136}, {900, 1600}, {480, 854}, {1136, 640}};
// A close button in a corner leaves a popup's drawing a little off the centre of its view.
constexpr float kOffCentre = 0.01f;

// Where a popup's drawing lies on the screen, but for its backdrop, which reaches past the view on purpose.
Rect DrawnArea(Node& popup) {
    const Camera& camera = *Scene::GetCamera(&popup);
    std::optional<Rect> drawn;
    for (Renderer* renderer : popup.FindAllBelow<Renderer>()) {
        if (renderer->Owner().Name() == "bg") continue;
        const Rect world = renderer->Bounds();
        const Rect screen{camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
        if (drawn) {
            drawn->Enclose(screen);
        } else {
            drawn = screen;
        }
    }
    return drawn.value_or(Rect{});
}

bool Holds(const Rect& outer, const Rect& inner) {
    // Rounding of the view's shape.
    constexpr float kSlack = 0.5f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::string Text(const Rect& rect) {
    return fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

Node& WaitForPopup(Game& game, std::string_view name) {
    const bool isShown = game.WaitUntil([&] {
        if (game.Shows("TestAd/btnClose")) CloseInterstitial(game);
        return Scene::IsPopupOpen(name) && !Scene::IsPopupShowing();
    });
    if (!isShown) throw std::runtime_error(fmt::format("{} did not show", name));
    return *Scene::CurrentPopup();
}

class EditorPopupArea : public testing::TestWithParam<ScreenSize> {};

}  // namespace

TEST_P(EditorPopupArea, ShowsEveryPopupOfATestPlayWhole) {
    const ScreenSize size = GetParam();
    EditorGame game({LevelText({"G G"}, 1)}, false, size.width, size.height);
    const Rect screen{{0, 0}, Screen::Size()};
    const Rect playArea = game.EditBoard().boardArea();
    ASSERT_LT(playArea.Width(), screen.Width());

    game.Click("btnClear");
    game.Click("OnClickRed");
    for (int x = 0; x < 3; ++x) game.Paint({x, 0});
    game.Click("color");
    game.Type("R");
    game.Click("btnPlay");
    ASSERT_TRUE(game.WaitUntil([&] {
        if (game.Shows("TestAd/btnClose")) CloseInterstitial(game);
        return Scene::CurrentScene()->Name() == "PlayScene" && Coordinate::Running();
    }));
    game.WaitForTurn();

    // Over the test play the play area is the whole screen, as on the device.
    game.Back();
    Node& pause = WaitForPopup(game, "SettingPopup");
    EXPECT_TRUE(Holds(screen, DrawnArea(pause))) << Text(DrawnArea(pause));
    EXPECT_NEAR(DrawnArea(pause).Center().x, screen.Center().x, kOffCentre * screen.Width());
    game.Tap("SettingPopup/btnClose");
    ASSERT_TRUE(game.WaitUntil([] { return !Scene::IsPopupOpen(); }));

    game.ShootAt({3, 0}, "R");
    ASSERT_TRUE(game.IsDecided()) << game.Board();
    Node& clear = WaitForPopup(game, "ClearPopup");
    EXPECT_TRUE(Holds(screen, DrawnArea(clear))) << Text(DrawnArea(clear));
    EXPECT_NEAR(DrawnArea(clear).Center().x, screen.Center().x, kOffCentre * screen.Width());
    game.Tap("ClearPopup/btnNext");

    // The interstitial as the test play ends is the second, and the offer follows it; it opens before the editor is
    // back, and stays over it.
    Node& offer = WaitForPopup(game, "AdsFreePopup");
    ASSERT_TRUE(game.WaitUntil([] { return EditSceneHandler::Current() != nullptr; }));
    game.Step(2);
    EXPECT_TRUE(Holds(playArea, DrawnArea(offer))) << Text(DrawnArea(offer)) << " in " << Text(playArea);

    // The editor rests under it, its panel and its board alike, and its close button works.
    const std::string board = game.Layer();
    game.Click("btnClear");
    game.Paint({1, 1});
    EXPECT_EQ(game.Layer(), board) << "under the offer";
    game.Tap("AdsFreePopup/btnClose");
    ASSERT_TRUE(game.WaitUntil([] { return !Scene::IsPopupOpen() && !Scene::IsPopupClosing(); }));
    EXPECT_EQ(game.Layer(), board);

    // The back key closes it, and does not ask whether to leave the editor.
    Scene::ShowPopup("AdsFreePopup");
    WaitForPopup(game, "AdsFreePopup");
    game.Back();
    ASSERT_TRUE(game.WaitUntil([] { return !Scene::IsPopupOpen(); }));
    EXPECT_FALSE(device::Device::Get().alerts->IsShowing());
    EXPECT_NE(EditSceneHandler::Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditorPopupArea, testing::ValuesIn(kSizes),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });
