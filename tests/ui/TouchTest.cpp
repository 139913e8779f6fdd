/*
 * Feeds presses, moves, drags and taps to touch areas, buttons and scroll lists, and compares the
 * recorded events with the expected order. Positions are given in world units and turned into
 * screen points by At. Reading Heard also clears the record, so each check covers only what
 * happened since the one before.
 */
#include "Screens.h"
#include "ui/scroll/Kit2dUIScrollbarExt.h"
#include "ui/touch/Kit2dUISound.h"
#include "ui/touch/Kit2dUITweenItem.h"

namespace {

// In world units, at 640x1136 and 160 dpi.
constexpr float kMillimeter = 160 / 25.4f / 56.8f;

// The pad spans -1 to 1 on both axes, so x = 1 + n * kMillimeter lies n millimetres beyond its
// right edge.
void AddPad(const Member& scene) {
    Screens::Listen(scene.TouchArea("pad", {}, {2, 2}).item);
}

// A window from y = 5 down to -5 over 30 units of content, with a button at y = 0.
struct ListGame : Screens {
    explicit ListGame(bool hasBar = false)
        : Screens(With([hasBar](const Member& scene) {
              const ScrollList list = scene.Scroll("list", {0, 5}, {8, 10});
              // Set in the layout because that runs before anything in the scene wakes.
              list.area.createAutoScrollBar = hasBar;
              list.area.SetContentLength(30);
              Listen(list.content.Button("row", "Row", {0, -5}).item);
          })) {}

    // Initialised after the Screens base, whose constructor has by then loaded the stage, so the
    // list can be found.
    Kit2dUIScrollableArea& area = Get("list").Get<Kit2dUIScrollableArea>();
    float Offset() const { return area.ContentContainerOffset().y; }
};

// Answers a message with a routine that lasts one second, which gives a test time to act while it
// is running.
class SlowButton : public Component {
    void Describe(ClassTable& table) const override { table.Method("CoOnSlow", &SlowButton::CoOnSlow); }
    Routine CoOnSlow() { co_await Seconds(1); }
};

}  // namespace

TEST(Touch, APressSurvivesNineMillimetresAndComesBack) {
    Screens game(With(AddPad));
    game.Press(game.At({0, 0}));
    // One millimetre is about 0.11 units here. Five past the edge keep the press, while twelve,
    // further down, end it with "pad.up", and coming back gives a second "pad.down".
    game.MoveTo(game.At({1 + 5 * kMillimeter, 0}));
    EXPECT_EQ(game.Heard(), Lines{"pad.down"});
    game.MoveTo(game.At({1 + 12 * kMillimeter, 0}));
    game.MoveTo(game.At({0, 0}));
    game.Release();
    EXPECT_EQ(game.Heard(), (Lines{"pad.up", "pad.down", "pad.up", "pad.click", "pad.release"}));

    // The wider reach belongs to a press already under way: a new tap at the same distance hits
    // nothing.
    game.TapAt(game.At({1 + 5 * kMillimeter, 0}));
    EXPECT_EQ(game.Heard(), Lines{});
}

TEST(Touch, NoClickEndsAPressThatSlidOffWasCancelledOrWasCurtained) {
    Screens game(With(AddPad));
    // Nothing in this test unlocks the scene again, so the lock has to come last or it would
    // disturb the presses after it.
    const std::function<void()> interruptions[] = {[&] { game.MoveTo(game.At({4, 0})); }, [] { Input::FeedCancel(); },
                                                   [] { Scene::Lock(); }};
    for (const auto& interrupt : interruptions) {
        game.Press(game.At({0, 0}));
        interrupt();
        game.Step();
        game.Release();
        EXPECT_EQ(game.Heard(), (Lines{"pad.down", "pad.up", "pad.release"}));
    }
}

TEST(Touch, ARoutineMessageBlocksButtonsAndTheBackKeyUntilItEndsOrIsStopped) {
    Screens game(With([](const Member& scene) {
        Node& host = scene.Group("host").node.Add<SlowButton>().Owner();
        scene.TouchArea("pad", {}, {2, 2}).Sends(host, "CoOnSlow");
    }));
    game.Tap("pad");
    game.Tap("One/btn");
    game.Back();
    EXPECT_EQ(game.Heard(), Lines{});
    // The routine began with the tap on the pad, so a further full second is sure to outlast it.
    game.Wait(1);
    game.Back();
    EXPECT_EQ(game.Heard(), Lines{"One.OnEscape"});

    game.Tap("pad");
    // Deactivating the host stops its routine, so the next tap works without waiting out the
    // second.
    game.Get("host").SetActive(false);
    game.Tap("One/btn");
    EXPECT_EQ(game.Heard(), Lines{"One.OnClick"});
}

TEST(Touch, PressEffectsShrinkTheButtonButNotItsReach) {
    Screens game(With([](const Member& scene) {
        const KitButton pad = scene.TouchArea("pad", {}, {2, 2});
        pad.node.Add<Kit2dUITweenItem>().uiItem = pad.item;
        auto& sound = pad.node.Add<Kit2dUISound>();
        sound.uiItem = pad.item;
        sound.buttonSounds[Kit2dUISound::Click] = "common_button";
    }));
    for (const char* name : {"pad", "One/btn"}) {
        Node& button = game.Get(name);
        game.Press(game.ScreenPoint(button));
        game.Settle();
        EXPECT_NEAR(button.LocalScale().x, 0.9f, 0.001f);
        // The box keeps the pad's 2 units plus nine millimetres on each side, about 4 units in
        // all, although the pad itself is drawn at 0.9 of its size.
        if (button.Name() == "pad") EXPECT_NEAR(button.Get<HitBox>().Bounds().Width(), 2 + 18 * kMillimeter, 0.01f);
        game.Release();
        game.Settle();
        EXPECT_NEAR(button.LocalScale().x, 1, 0.001f);
    }
    // Both buttons were clicked, but only the pad has a sound.
    EXPECT_EQ(game.Played("common_button"), 1);
}

TEST(ScrolledArea, AButtonOnItGoesDownOnlyUnderAStillFinger) {
    ListGame game;
    // A quick tap ends before the button is shown as pressed, so "row.down" is missing though the
    // click still counts. Holding still for five steps, as below, brings it back.
    game.Tap("row");
    EXPECT_EQ(game.Heard(), (Lines{"row.up", "row.click", "row.release"}));

    game.Press(game.At({0, 0}));
    game.Step(5);
    game.Release();
    EXPECT_EQ(game.Heard(), (Lines{"row.down", "row.up", "row.click", "row.release"}));
}

TEST(ScrolledArea, ASwipeFromAButtonScrollsCoastsAndClicksNothing) {
    ListGame game;
    game.Drag(game.At({0, 0}), game.At({0, 3}), 0.5f);
    EXPECT_NEAR(game.Offset(), 3.1f, 0.1f);
    game.Wait(5);
    // Six units a second, damped by two a second.
    EXPECT_NEAR(game.Offset(), 6, 0.2f);
    EXPECT_EQ(game.Heard(), Lines{"row.up"});
}

TEST(ScrolledArea, OverscrollIsLimitedAndSpringsBackWhileTheBarShows) {
    ListGame game(true);
    // The finger pulls the content 9 units down from its top position, but the offset gets no
    // further than about -2.73.
    game.Press(game.At({0, 4.5f}));
    game.MoveTo(game.At({0, -4.5f}));
    game.Wait(0.3f);
    EXPECT_NEAR(game.Offset(), -2.73f, 0.05f);
    EXPECT_NEAR(game.area.scrollBar->MatColor().a, 0.5f, 0.01f);
    game.Release();
    game.Wait(2.5f);
    EXPECT_EQ(game.Offset(), 0);
    EXPECT_EQ(game.area.scrollBar->MatColor().a, 0);
}

TEST(ScrolledArea, ValueClampsAndLengthsKeepTheContentInPlace) {
    ListGame game;
    int scrolls = 0;
    game.area.OnScroll.SubscribeStatic([&](auto&) { ++scrolls; });
    // 1.5 is clamped to 1, so the second call changes nothing and only one scroll is reported.
    game.area.SetValue(1.5f);
    game.area.SetValue(1);
    EXPECT_EQ(scrolls, 1);
    // At value 1 the offset is 30 - 10 = 20. With 50 units of content the range becomes 40, so
    // keeping the offset at 20 turns the value into 0.5.
    game.area.SetContentLength(50);
    EXPECT_EQ(game.Offset(), 20);
    EXPECT_EQ(game.area.Value(), 0.5f);

    game.area.SetValue(0);
    game.area.CalculateContentAndVisibleLength(1, -2);
    EXPECT_NEAR(game.area.ContentLength(), 5.8f * 1.01f + 1, 0.01f);
    EXPECT_NEAR(game.area.VisibleAreaLength(), 13, 0.01f);
}
