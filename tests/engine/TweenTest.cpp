/*
 * Steps the game at 60 frames a second and compares node values with positions worked out by hand
 * from the curves. Callbacks add to the shared notes, which show what ran and in which order.
 * Tweens are tried alone, in sequences with loops, and under kill, completion and loss of their
 * node; the last test drives an Animator.
 */
#include "engine/Probe.h"

namespace {

class TweenTest : public EngineTest {
protected:
    std::function<void()> Noting(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    float X() const { return node->LocalPosition().x; }

    Ref<Node> node = Node::Create("node");
};

// The values follow from the curves' formulas: OutQuad at 0.5 is 1 - 0.5^2 = 0.75, and InOutCubic
// at 0.25 is 4 * 0.25^3 = 0.0625. Back and elastic curves may leave the range from 0 to 1.
TEST(Ease, MatchesTheStandardCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InSine, 0.5f, 0.29289f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::OutBack, 0.5f, 1.0877f},    {Ease::InOutBack, 0.25f, -0.09968f},  {Ease::OutElastic, 0.2f, 1.125f},
        {Ease::OutBounce, 0.5f, 0.76563f}, {Ease::InOutBounce, 0.75f, 0.88281f},
    };
    for (const auto& [ease, at, expected] : cases)
        EXPECT_NEAR(Eased(ease, at), expected, 1e-4) << static_cast<int>(ease);
}

TEST_F(TweenTest, AToTweenReadsItsStartLateAndAFromTweenAppliesAtOnce) {
    node->Tween().LocalX(10, 1).Delay(0.5f).OnComplete(Noting("done"));
    node->Tween().LocalY(4, 1).From();
    EXPECT_EQ(node->LocalPosition().y, 4);
    node->SetLocalX(2);
    node->SetActive(false);
    game.Step(60);
    // The delay ends at 0.5 s, and x is read then as 2. Half a second later the default curve is
    // 0.75 of the way: 2 + 8 * 0.75 = 8. The tweens run on although the node is inactive.
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec2(8, 0)));
    game.Step(30);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, Notes{"done"});
}

TEST_F(TweenTest, RotationsTakeTheShortestWayUnlessToldOtherwise) {
    Node& other = Node::Create("other");
    node->Tween().Rotation(350, 1).Ease(Ease::Linear);
    other.Tween().Rotation(720, 1).FullTurns().Ease(Ease::Linear);
    game.Step(15);
    // From 0 to 350 the short way is -10 degrees, a quarter of which is -2.5. With full turns, a
    // quarter of 720 is 180.
    EXPECT_NEAR(node->Rotation(), 357.5f, 0.01);
    EXPECT_NEAR(other.Rotation(), 180, 0.01);
}

TEST_F(TweenTest, APathPassesItsPoints) {
    node->Tween().Path({{0, 0, 0}, {3, 4, 0}, {6, 0, 0}}, 1).Ease(Ease::Linear);
    game.Step(30);
    EXPECT_THAT(node->Position(), IsNear(Vec2(3, 4)));
    game.Step(30);
    EXPECT_THAT(node->Position(), IsNear(Vec2(6, 0)));
}

TEST_F(TweenTest, SequencesRestartAndYoyo) {
    // Builds a new sequence on each call. One pass lasts 2 s: x goes to 1 in 0.5 s, rests until 1
    // s, then goes to 3.
    const auto there = [&] {
        return Sequence(*node)
            .Call(Noting("start"))
            .Append(node->Tween().LocalX(1, 0.5f).Ease(Ease::Linear))
            .Wait(0.5f)
            .Append(node->Tween().LocalX(3, 1).Ease(Ease::Linear))
            .CallAt(0.75f, Noting("pause"));
    };
    const auto samples = [&] {
        std::vector<float> xs;
        for (int i = 0; i < 5; ++i) {
            // Samples at 0.25, 1.25, 2.25, 3.25 and 4.25 s.
            game.Step(i == 0 ? 15 : 60);
            xs.push_back(std::round(X() * 100) / 100);
        }
        return xs;
    };
    there().Loops(2).OnComplete(Noting("done"));
    // The second pass starts again from x = 0, so its samples repeat the first's; at 4.25 s both
    // passes are over and x rests at 3.
    EXPECT_EQ(samples(), (std::vector{0.5f, 1.5f, 0.5f, 1.5f, 3.0f}));
    EXPECT_EQ(Taken(), (Notes{"start", "pause", "start", "pause", "done"}));

    node->SetLocalX(0);
    there().Loops(3, Loop::Yoyo);
    // The second pass runs backwards: 2.25 s is 1.75 s into the sequence, where x is 1 + 2 * 0.75
    // = 2.5. The notes below show that calls are skipped on the way back.
    EXPECT_EQ(samples(), (std::vector{0.5f, 1.5f, 2.5f, 1.0f, 0.5f}));
    EXPECT_EQ(Taken(), (Notes{"start", "pause", "start"}));
}

TEST_F(TweenTest, KillStopsAndCompleteJumpsButSkipsEndlessLoops) {
    node->Tween().LocalX(5, 1).Id("move").OnComplete(Noting("moved"));
    Sequence(*node).Wait(1).Call(Noting("called")).Append(node->Tween().LocalY(2, 1).By());
    const Tween endless = node->Tween().Scale(2, 1).Loops(Tween::kForever).OnComplete(Noting("never"));
    Tweens::Complete("move");
    EXPECT_EQ(X(), 5);
    // Completing the sequence runs its call and applies its relative move. The endless tween has
    // no end to jump to and is left running for Kill.
    Tweens::Complete(*node);
    EXPECT_EQ(node->LocalPosition().y, 2);
    EXPECT_TRUE(endless.IsRunning());
    Tweens::Kill(*node);
    game.Step(5);
    EXPECT_EQ(node->LocalScale().x, 1);
    EXPECT_EQ(notes, (Notes{"moved", "called"}));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, EmptyOnesCompleteAtTheNextUpdateAndOrphansDieSilently) {
    Sequence(*node).OnComplete(Noting("empty"));
    node->Tween().LocalX(1, 0).OnComplete([&] {
        notes.push_back("instant");
        node->Destroy();
    });
    node->Tween().LocalY(1, 0.1f).OnComplete(Noting("never"));
    // The sequence belongs to another node, so it outlives the tween inside it, whose node is
    // destroyed in the first update, and still reaches its call.
    Sequence(Node::Create("other")).Append(node->Tween().Scale(2, 0.1f)).Call(Noting("went on"));
    EXPECT_TRUE(notes.empty());
    game.Step(10);
    EXPECT_EQ(notes, (Notes{"empty", "instant", "went on"}));
}

TEST_F(TweenTest, AnAnimatorFollowsItsStatesAndBooleans) {
    auto& animator = node->Add<Animator>();
    animator.AddState("idle", {.loop = true})
        .AddState("shake", {.length = 0.5f, .next = "idle"}, [&](float t) { node->SetLocalX(t); })
        .AddState("flying", {})
        .AddTransition("idle", "flying", "fly", true);
    // The transition leaves idle, so the boolean has no effect while shake plays. The callback
    // gets the fraction of the state's length: 15 frames are 0.25 s of 0.5 s, or 0.5. After 30
    // frames shake gives way to idle, and then to flying.
    animator.Play("shake");
    animator.SetBool("fly", true);
    game.Step(15);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    game.Step(18);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(animator.StateName(), "flying");
}

}  // namespace
