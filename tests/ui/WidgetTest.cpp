/*
 * Checks the on/off switch, the components that tint sprites while a button is held, and the
 * creation of widgets from templates. The switch and colour tests run in the scene "One" with a
 * layout of their own, while the widget test needs only the engine.
 */
#include "Screens.h"
#include "ui/widget/ColorButton.h"
#include "ui/widget/IOSSwitch.h"
#include "ui/widget/Kit2dUIColorUpDown.h"
#include "ui/widget/Kit2dUIItemColor.h"
#include "ui/widget/Widget.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

// Puts one switch at the origin; its handle rests at x = -0.4 when off and 0.4 when on. `toggle`
// is bound after the base constructor has built the scene.
struct SwitchGame : Screens {
    SwitchGame() : Screens(With([](const Member& scene) { IOSSwitch::Build(scene, "toggle", {0, 0}); })) {}

    IOSSwitch& toggle = Get("toggle").Get<IOSSwitch>();
    float HandleX() const { return toggle.handler->Bounds().Center().x; }
};

}  // namespace

class SampleHandler : public Component {};
class AbsentHandler : public Component {};

TEST(Switch, IsTappedOverOrDraggedAcrossWithoutAClick) {
    SwitchGame game;
    game.Press(game.At({-0.4f, 0}));
    // Crossing the middle turns the switch on while the finger is still down, and releasing does
    // not turn it back. The handle then slides the rest of the way, from 0.3 to 0.4.
    game.MoveTo(game.At({0.3f, 0}));
    EXPECT_TRUE(game.toggle.IsOn());
    game.Release();
    game.Settle();
    EXPECT_TRUE(game.toggle.IsOn());
    EXPECT_NEAR(game.HandleX(), 0.4f, 0.01f);

    game.Tap("toggle/handler");
    game.Settle();
    EXPECT_FALSE(game.toggle.IsOn());
    EXPECT_NEAR(game.HandleX(), -0.4f, 0.01f);
    // The hit box has to travel with the handle, or the next tap on it would miss.
    EXPECT_THAT(game.Get("handler").Get<HitBox>().Bounds().Center(), IsAbout(Vec2(-0.4f, 0)));
}

TEST(Switch, ASlideBlocksChangesButNotAnInitialisation) {
    SwitchGame game;
    game.toggle.SetIsOn(true);
    // Ignored, because the slide begun by the line above is still running. InitWithOnState does
    // not wait for it and puts the handle in its end position at once.
    game.toggle.SetIsOn(false);
    EXPECT_TRUE(game.toggle.IsOn());
    game.toggle.InitWithOnState(true);
    EXPECT_TRUE(game.toggle.IsOn());
    EXPECT_NEAR(game.HandleX(), 0.4f, 0.01f);
}

TEST(PressColour, EachKindTintsWhileHeldAndRestores) {
    Screens game(With([](const Member& scene) {
        const KitButton pad = scene.TouchArea("pad", {}, {2, 2});
        pad.Image("child", "ui_star").SetTint(kRed);
        auto& upDown = pad.node.Add<Kit2dUIColorUpDown>();
        upDown.isChildTween = true;
        upDown.downColor = kGrey;
        // Each entry gives a node, its colour at rest and its colour while held. "listed"
        // therefore ends up red, though it was never tinted before the press.
        pad.node.Add<Alpha::Kit2dUIItemColor>().tweenItems = {{scene.Image("listed", "ui_star").Owner(), kRed, kGrey}};

        auto& simple = pad.node.Add<ColorButton>();
        simple.button = pad.node.Add<Kit2dButton>();
        simple.targetObject = scene.Image("simple", "ui_star").Owner();
        simple.downColor = kRed;
        // Restores the tint the sprite had before, here white.
        simple.upColorOriginal = true;
    }));
    const auto tints = [&] {
        std::vector<Color> colors;
        for (const char* name : {"child", "listed", "simple"}) colors.push_back(game.Get(name).Get<Sprite>().Tint());
        return colors;
    };
    game.Press(game.At({0, 0}));
    game.Wait(0.25f);
    // The child's own red is multiplied by the grey: {1, 0, 0} times 0.5 is {0.5, 0, 0}. The other
    // two take their held colour as it is.
    EXPECT_EQ(tints(), (std::vector<Color>{{0.5f, 0, 0}, kGrey, kRed}));
    game.Release();
    game.Wait(0.25f);
    EXPECT_EQ(tints(), (std::vector<Color>{kRed, kRed, Color::White()}));
}

TEST(Widget, IsMadeFromTheTemplateNamedAfterItsHandler) {
    Game game({.boot = Boot::EngineOnly});
    // The template's name is "widgets/" and the class name without "Handler". Each Create makes a
    // new instance, and a class with no such template gives null and a logged message.
    Templates::Register("widgets/Sample", [](Node& node) { node.Add<SampleHandler>(); });
    const SampleHandler* first = Widget::Create<SampleHandler>();
    ASSERT_TRUE(first);
    EXPECT_NE(Widget::Create<SampleHandler>(), first);
    game.ExpectLog("widgets/Absent");
    EXPECT_FALSE(Widget::Create<AbsentHandler>());
}
