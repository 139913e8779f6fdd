/*
 * Plays the interface's animations in game time and compares scale, position, rotation and alpha
 * at chosen moments. Each test makes its Screens first, because Animated() hangs its node under
 * that game's root One. Most of the cases are about interruption: what an animation keeps when
 * stopped, and where it begins when started or shown again.
 */
#include "Screens.h"
#include "ui/animation/AnimateFadeScale.h"
#include "ui/animation/AnimateRemain.h"
#include "ui/animation/AnimateScaleUpAndDown.h"
#include "ui/animation/AnimateShine.h"
#include "ui/animation/BabyUpAndDown.h"
#include "ui/animation/ChainPopBuilder.h"
#include "ui/animation/ChangeShine.h"
#include "ui/animation/PuddingAnimation.h"
#include "ui/popup/CustomPopupAnimation.h"

namespace {

// A shown node at (1, 2) whose T has been set up before waking.
template <class T>
T& Animated(const std::function<void(T&, const Panel&)>& setUp = {}) {
    const auto build = [&](Node& node) {
        node.SetLocalXY({1, 2});
        node.Add<Sprite>("ui_star");
        T& animation = node.Add<T>();
        // Calling an empty function would throw, so animations without a set-up skip this.
        if (setUp) setUp(animation, node);
    };
    return Node::Build("animated", &Screens::Root("One"), build).template Get<T>();
}

float Width(const Component& component) {
    return component.Owner().LocalScale().x;
}

}  // namespace

TEST(Animation, APulseStopsWhereItIsAndRestartsFromRest) {
    Screens game;
    auto& pulse = Animated<AnimateScaleUpAndDown>();
    pulse.StartAnimation();
    // Stops the pulse at a moment when it is wide, so that staying there can be told from going
    // back to 1.
    game.Wait(0.9f + 0.45f);
    pulse.StopAnimation();
    game.Wait(0.3f);
    EXPECT_NEAR(Width(pulse), 1.1f, 0.01f);
    pulse.StartAnimation();
    // No frame passes after the start, so StartAnimation() itself must have reset the scale.
    EXPECT_EQ(Width(pulse), 1);
}

TEST(Animation, TheLowMovesWarningTurnsRedAndKeepsTheScaleItStoppedAt) {
    Screens game;
    // The animation tints a text that it does not make itself, so the set-up has to supply one.
    auto& warning = Animated<AnimateRemain>([](auto& self, const Panel& node) { self.text = node.Text("t", "5", {}); });
    warning.StartAnimation();
    game.Wait(0.45f);
    // A tint without green, which a white text would have in full.
    EXPECT_NEAR(warning.text->Tint().g, 0, 0.1f);
    warning.StopAnimation();
    warning.StartAnimation();
    // Unlike the pulse above, a restart leaves the scale at the 1.1 it had when stopped.
    EXPECT_NEAR(Width(warning), 1.1f, 0.01f);
}

TEST(Animation, SelfStartingOnesBeginAgainFromRestWhenShownAgain) {
    Screens game;
    auto& baby = Animated<BabyUpAndDown>([](auto& self, const Panel& node) { self.baby = node.Group("baby"); });
    auto& ring = Animated<AnimateFadeScale>();
    auto& rays = Animated<AnimateShine>();
    game.Wait(1.5f);
    EXPECT_THAT(baby.Owner().LocalPosition(), IsAbout(Vec2(1, 2)));
    EXPECT_NEAR(baby.baby->LocalRotation(), 3, 0.2f);

    // Switching the parent off and on hides and shows all three at once, without touching the
    // animations themselves.
    game.Root("One").SetActive(false);
    game.Root("One").SetActive(true);
    // Checked before any frame: the node is back at its starting point, 8.5 above the place at y =
    // 2 where it had come to rest.
    EXPECT_THAT(baby.Owner().LocalPosition(), IsAbout(Vec2(1, 10.5f)));
    EXPECT_EQ(Width(ring), 1);
    game.Wait(0.5f);
    // Half a second turns the rays by 22.5 degrees from zero; had they gone on from their earlier
    // angle, it would be more.
    EXPECT_NEAR(rays.Owner().LocalRotation(), 2 * 11.25f, 0.5f);
}

TEST(Animation, APuddingThatPlaysOnceSettlesAtItsRestScale) {
    Screens game;
    auto& pudding = Animated<PuddingAnimation>([](auto& self, const Panel&) { self.playOnce = true; });
    game.Wait(0.7f);
    // Caught in the middle of the wobble, a little wide and a little flat, which shows that it did
    // play.
    EXPECT_NEAR(Width(pudding), 1.02f, 0.002f);
    EXPECT_NEAR(pudding.Owner().LocalScale().y, 0.97f, 0.002f);
    game.Wait(0.7f);
    // Compared exactly, since the end must set the rest scale and not just come near it.
    EXPECT_EQ(pudding.Owner().LocalScale(), Vec3(1));
}

TEST(Animation, TheShineReturnsUntilItIsStopped) {
    Screens game;
    auto& shine = Animated<ChangeShine>([](auto& self, const Panel& node) {
        self.arrow1 = node.Image("one", "ui_arrow");
        self.arrow2 = node.Image("two", "ui_arrow");
    });
    // The waits add up, so the looks are at 1.9, 3.9, 7.5 and 10.5 seconds: hidden, shown, hidden
    // and shown again.
    for (const auto& [seconds, alpha] : {std::pair{1.9f, 0.0f}, {2.0f, 1.0f}, {3.6f, 0.0f}, {3.0f, 1.0f}}) {
        game.Wait(seconds);
        EXPECT_EQ(shine.arrow2->Alpha(), alpha);
    }
    shine.StopAnimation();
    // Longer than any of the waits above, so a shine that was still running would have time to
    // come back.
    game.Wait(4);
    EXPECT_EQ(shine.arrow1->Alpha(), 0);
}

TEST(Animation, AChainPopGoesRowByRowAndSurvivesBeingInterrupted) {
    Screens game;
    auto& chain = Animated<ChainPopBuilder>([](auto& self, const Panel& node) {
        // Longer than the first wait of 0.25 seconds, so by then the first row has popped and the
        // second has not begun.
        self.popIntervalSec = 0.3f;
        // Starts switched off, to show at the end that the chain also switches on what it pops.
        node.TouchArea("low", {0, 1}, {1, 1}).node.SetActive(false);
        node.TouchArea("high", {0, 2}, {1, 1});
        self.ignoreList = {node.TouchArea("still", {0, 3}, {1, 1}).node};
    });
    const auto width = [&](const char* name) { return chain.Owner().Child(name).LocalScale().x; };
    game.Wait(0.25f);
    EXPECT_GT(width("high"), 0.9f);
    EXPECT_EQ(width("low"), 0);
    // Nodes on the ignore list keep their scale from the start.
    EXPECT_EQ(width("still"), 1);

    // Interrupts the chain while `low` is still at scale 0; it must not stay that way.
    chain.Owner().SetActive(false);
    chain.Owner().SetActive(true);
    game.Settle();
    EXPECT_EQ(width("high"), 1);
    EXPECT_EQ(width("low"), 1);
    EXPECT_TRUE(game.Shows("low"));
}

TEST(Animation, APopMayWaitForItsBackdrop) {
    Screens game({.isPaid = true});
    // Has to be set before the popup is shown, as the flag decides how it opens.
    game.Root("B").Get<CustomPopupAnimation>().isWaitBgAni = true;
    Scene::ShowPopup("B");
    game.Step(4);
    EXPECT_FALSE(game.Shows("B/panel"));
    game.Step(15);
    // The panel is already visible while the popup still counts as showing; four frames later that
    // has ended, though nothing has closed the popup.
    EXPECT_TRUE(game.Shows("B/panel") && Scene::IsPopupShowing());
    game.Step(4);
    EXPECT_FALSE(Scene::IsPopupShowing());
}
