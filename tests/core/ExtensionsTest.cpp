/*
 * Drives the tween helpers on one tile node by letting game time pass and reading back its
 * transform and alpha, then reads and writes members of a small class by name. Each tween test
 * gets a fresh game and tile. Several helpers are called while an earlier tween still runs, and
 * the expected values show what becomes of it.
 */
#include "core/extensions/SceneObjectExt.h"
#include "core/extensions/SceneObjectExt2.h"
#include "support/Game.h"

using Tarnwell::MemberTable;
using Tarnwell::ObjectExt;
using Tarnwell::SceneObjectExt;

namespace {

class Animations : public testing::Test {
protected:
    Game game{{.boot = Boot::EngineOnly}};
    Node& node = Node::Create("tile");
    Shape& shape = node.Add<Shape>(Vec2(1), Color::White());
};

TEST_F(Animations, RoundTurnsEvenlyAndForEverOnANegativeDuration) {
    SceneObjectExt2::Round(node, 3, 2, false);
    game.Wait(1);
    EXPECT_NEAR(node.LocalRotation(), 540, 10);

    // This call comes halfway through the first turn, at 540 degrees, yet the rotation must read
    // 1080 at once: the running turn is taken to its end, 3 x 360.
    const Tween endless = SceneObjectExt2::Round(node, 1, -0.5f, true);
    EXPECT_EQ(node.LocalRotation(), 1080);
    game.Wait(3);
    EXPECT_TRUE(endless.IsRunning());
}

TEST_F(Animations, FadesSwitchTheRendererOrTheNode) {
    SceneObjectExt2::FadeOut(node, 0.2f, false);
    game.Wait(0.3f);
    EXPECT_TRUE(node.IsActive() && !shape.IsEnabled());

    // With alpha raised to 1, the 0 read below proves that FadeIn itself starts from nothing.
    shape.SetAlpha(1);
    SceneObjectExt2::FadeIn(node, 0.2f, 0.6f);
    EXPECT_EQ(shape.Alpha(), 0);
    game.Wait(0.3f);
    EXPECT_TRUE(shape.IsEnabled());
    EXPECT_FLOAT_EQ(shape.Alpha(), 0.6f);

    Node& group = Node::Create("group");
    node.SetParent(group);
    bool isDone = false;
    SceneObjectExt2::FadeOutRecursively(group, 0.2f, true, [&] { isDone = true; });
    game.Wait(0.3f);
    EXPECT_TRUE(isDone && !group.IsActive() && shape.Alpha() == 0);
    EXPECT_EQ(game.Logged("SceneObject [group] Has no color property"), 1);
}

TEST_F(Animations, MovesStayInLocalSpaceAndReturnHome) {
    node.SetParent(Node::Create("parent"));
    node.Parent()->SetLocalPosition({10, 20, 0});
    SceneObjectExt2::SlideXAbs(node, 3, 1, Ease::Linear);
    // The slide is cut short at its goal, x = 3, and the shake adds (1, 1), giving (4, 1). The
    // parent's (10, 20) must not enter.
    SceneObjectExt2::Shake(node, 0.3f, {1, 1});
    EXPECT_EQ(node.LocalPosition(), Vec3(4, 1, 0));
    game.Wait(0.4f);
    EXPECT_EQ(node.LocalPosition(), Vec3(3, 0, 0));

    SceneObjectExt2::PopRotate(node);
    game.Wait(0.7f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.2f);
    EXPECT_NEAR(node.LocalRotation(), -180, 10);
    game.Wait(0.9f);
    EXPECT_EQ(node.LocalScale(), Vec3(1));

    Node::Build("camera", nullptr, [](Node& camera) { camera.Add<Camera>().isMain = true; });
    // 568 is half of the 1136-pixel screen, and 0.5 is half the height of the one-unit shape.
    SceneObjectExt2::PositionFromBottom(node, 568);
    EXPECT_NEAR(node.LocalPosition().y, 0.5f, 1e-4);
}

TEST_F(Animations, ABlinkRunsUntilItIsStopped) {
    const Tween blink = SceneObjectExt2::Blink(node, 2);
    game.Wait(5.25f);
    EXPECT_GT(shape.Alpha(), 0.9f);
    EXPECT_FALSE(SceneObjectExt2::Blink(node, -1));
    EXPECT_FALSE(blink.IsRunning());

    // White can only come back below if StopBlink restores the colour from before the blink.
    SceneObjectExt::SetPropValue(shape, "color", Color::Black());
    EXPECT_EQ(shape.Tint(), Color::Black());
    EXPECT_TRUE(SceneObjectExt2::StopBlink(node));
    EXPECT_EQ(SceneObjectExt2::GetPropValue<Color>(shape, "color"), Color::White());
}

class Lamp {
public:
    static MemberTable<Lamp> Members() {
        return MemberTable<Lamp>()
            .Field("watts", &Lamp::watts)
            .Field("isOn", &Lamp::isOn, MemberTable<Lamp>::Kind::PrivateField)
            .Property("IsOn", &Lamp::IsOn, &Lamp::SetOn);
    }
    bool IsOn() const { return isOn; }
    void SetOn(bool on) { isOn = on; }

    int watts = 40;

private:
    bool isOn = false;
};

TEST(ObjectExt, ReachesMembersByName) {
    Lamp lamp;
    EXPECT_FALSE(ObjectExt::HasProperty(lamp, "watts"));
    EXPECT_EQ(SceneObjectExt::GetPropValue<int>(lamp, "watts"), 40);
    // A private field is not found this way and gives nullopt, while SetFieldValue does reach it.
    EXPECT_EQ(SceneObjectExt::GetPropValue<bool>(lamp, "isOn"), std::nullopt);
    ObjectExt::SetFieldValue(lamp, "isOn", true);
    EXPECT_EQ(ObjectExt::GetPropValue<bool>(lamp, "IsOn"), true);
    // The value's type must match the member's exactly: a double is refused, not rounded to int.
    EXPECT_THROW(SceneObjectExt::SetPropValue(lamp, "watts", 1.5), std::bad_any_cast);
}

}  // namespace
