// Walks through every screen at each of the three shapes, checks that its buttons can be reached, and leaves a picture
// of it in the build's screenshots folder.
#include "support/MapGame.h"
#include "ui/animation/ButtonTween.h"
#include "ui/scene/Scene.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"

namespace {

struct Size {
    int width;
    int height;
};

// The parameter is the screen's shape. A test passes its own setup through OnDevice(), which
// overwrites only the size, then brings up a screen and calls Look(), which checks the buttons
// before taking the picture.
class Screens : public testing::TestWithParam<Size> {
protected:
    static GameSetup OnDevice(GameSetup setup = {}) {
        setup.width = GetParam().width;
        setup.height = GetParam().height;
        return setup;
    }

    static void Shoot(Game& game, const std::string& name) {
        // The height alone tells the shapes apart, as the three differ in it: meta_960_store, for
        // example.
        game.Screenshot(fmt::format("meta_{}_{}", GetParam().height, name));
    }

    // Buttons lie on the screen, above the banner, and not on one another. Those in a list may be scrolled away.
    static void ExpectReachableButtons(Node& screen) {
        // Share of the view's height kept free at the bottom: 88.75 pixels of 1136, 75 of 960 and
        // 125 of 1600.
        constexpr float kBannerShare = 0.078125f;
        // Taken from the camera that draws this screen, so that the view and the hit boxes are in
        // the same coordinates.
        Rect free = Scene::GetCamera(&screen)->WorldView();
        free.min.y += free.Height() * kBannerShare;

        std::vector<Rect> taken;
        for (const ButtonTween* button : screen.FindAllBelow<ButtonTween>()) {
            if (button->Owner().FindAbove<Kit2dUIScrollableArea>()) continue;
            const Rect box = button->Owner().Get<HitBox>().Bounds();
            EXPECT_TRUE(free.Contains(box.min) && free.Contains(box.max)) << button->Owner().Path();
            // A box is compared only with those before it, so a pair is tested once: three buttons
            // make three comparisons.
            for (const Rect& other : taken) EXPECT_FALSE(box.Overlaps(other)) << button->Owner().Path();
            taken.push_back(box);
        }
    }

    static void Look(MapGame& game, const std::string& name) {
        // While a popup is open only its own buttons count, since those of the overlay lie beneath
        // it. A test must therefore wait for the popup it means, or the overlay is checked under
        // the popup's name.
        ExpectReachableButtons(Scene::IsPopupOpen() ? *Scene::CurrentPopup() : game.Get("SettingOverlay"));
        Shoot(game, name);
    }

    static void Dismiss(MapGame& game) {
        Scene::ClosePopup(game.Popup());
        // Gives the popup time to go, and the next one in line time to appear.
        game.Wait(0.5f);
    }
};

TEST_P(Screens, Loading) {
    Game game(OnDevice({.boot = Boot::NoWait}));
    game.Wait(0.65f);
    EXPECT_EQ(game.Text("loadingText"), "Loading..");
    Shoot(game, "loading");
}

TEST_P(Screens, MapStart) {
    MapGame game({.cleared = 3}, OnDevice());
    game.Wait(0.5f);
    Look(game, "map_start");
}

TEST_P(Screens, MapEnd) {
    MapGame game({.cleared = 290, .coins = 12345}, OnDevice());
    game.Wait(0.5f);
    Look(game, "map_end");
}

// The date is a Saturday evening, 22 hours before the stored end of the rush, so the rush, the
// challenge and the weekend sale are all on. The challenge and the sale open by themselves, the
// second only once the first is closed, and the bare map can be shot after both.
TEST_P(Screens, MapMiddleWithAllEvents) {
    const auto prepare = [](engine::SettingsStore& store) {
        store.SetString("VIVRARUSH", R"({"vivraRushDay":"2026/03/08 17:00:00", "medalCount":"2", "showToday":"True"})");
    };
    MapGame game({.cleared = 124}, OnDevice({.prepare = prepare, .now = {2026, 3, 7, 19, 0, 0}}));
    game.ExpectPopup("DailyChallengePopup");
    Look(game, "challenge");
    Dismiss(game);
    game.ExpectPopup("WeekendSalePopup");
    Look(game, "weekend_sale");
    Dismiss(game);
    Look(game, "map_middle");

    game.Click("btnVivraRush");
    game.Wait(0.5f);
    Look(game, "rush");
    Dismiss(game);

    game.Click("btnStore");
    Look(game, "store");
    game.Click("btnShow");
    // Value 1 is the end of the list. There the last offer must lie wholly above the button, or it
    // could not be scrolled clear of it.
    game.Get("StorePopup/scroll").Get<Kit2dUIScrollableArea>().SetValue(1);
    Look(game, "store_end");
    EXPECT_GT(game.Get("coin4500/bg").Get<Sprite>().Bounds().min.y, game.Get("btnShow").Get<HitBox>().Bounds().max.y);
}

// One game goes through the daily reward, the box and the spin in turn, so the order counts: a
// popup has to be closed before the button of the next can be clicked. The longer waits let the
// box and the wheel finish before the picture.
TEST_P(Screens, Rewards) {
    const auto prepare = [](engine::SettingsStore& store) { store.SetString("REWARD", "1,1,0,0,0,0,0"); };
    MapGame game({.cleared = 22}, OnDevice({.prepare = prepare, .deviceJson = "{}"}));
    game.ExpectPopup("DailyPopup");
    Look(game, "daily");
    game.Click("btnClaim");
    game.ExpectPopup("");

    game.Click("btnLevelClearBox");
    game.Wait(0.6f);
    Look(game, "box");
    game.Click("btnClaim");
    game.Wait(3);
    Look(game, "box_offer");
    Dismiss(game);

    game.Click("btnLuckySpin");
    Look(game, "spin");
    game.Click("btnStop");
    game.Wait(5);
    Look(game, "spin_prize");
    game.Click("btnClaim");
    game.Wait(3);
    Look(game, "spin_offer");
    Dismiss(game);
    // The spin has just been used, so the same button now leads to the waiting state and not to a
    // new turn.
    game.Click("btnLuckySpin");
    Look(game, "spin_wait");
}

TEST_P(Screens, SmallPopups) {
    const auto prepare = [](engine::SettingsStore& store) { store.SetString("user", R"({"showAdsFreeCount":3})"); };
    MapGame game(
        {}, OnDevice({.prepare = prepare, .deviceJson = R"({"country": "DE", "failures": ["ads", "fallbackAds"]})"}));
    // The settings popup has two forms. The pause form is shot under its own name, so that the
    // plain one in the list below does not overwrite its picture.
    game.Open("SettingPopup", "Pause");
    Look(game, "Pause");
    Dismiss(game);
    for (const char* popup :
         {"SettingPopup", "ExitPopup", "AlertPopup", "HavingFunPopup", "RatePopup", "FeedBackPopup",
          "HavingFunCompletePopup", "DontMissPopup", "FreeCoinsPopup", "StarterBundlePopup", "AdsFreePopup"}) {
        game.Open(popup);
        Look(game, popup);
        Dismiss(game);
    }
}

// Names the cases by their shape, such as 640x1136, so that a failure tells which screen it was.
INSTANTIATE_TEST_SUITE_P(Shapes, Screens, testing::Values(Size{640, 1136}, Size{640, 960}, Size{720, 1600}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
