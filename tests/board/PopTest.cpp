/*
 * Runs the routines by which bubbles leave the board and checks effect, sound, score and the
 * moment of the report. The routines run on the grid, not on the bubble, so they go on when their
 * bubble is reused or destroyed. Reporter clears the shared report and starts its clock, so it is
 * called anew for each routine that is measured.
 */
#include "BoardFixture.h"
#include "board/effects/CrashEffects.h"
#include "board/effects/LineParticle.h"

namespace {

using enum BubbleType;
using Pop = BoardFixture;

TEST_F(Pop, EachWayOffTheBoardHasItsEffectSoundTimeAndScore) {
    using Breaker = Routine (BubbleHandler::*)(float, Point, int, bool, BubbleHandler::ReturnPoint);
    // Turns a member function into a function of the bubble, so that routines with different
    // parameters fit one table. Reporter runs when the bubble leaves, not when the table is built,
    // so the clock starts at the right moment.
    const auto breaks = [this](Breaker breaker) {
        return [=, this](BubbleHandler& bubble) { return (bubble.*breaker)(0.2f, {}, 1, true, Reporter()); };
    };
    const auto pops = [this](BubbleHandler& bubble) {
        return bubble.CoAnimationMatch(Normal, 0.2f, 1, true, 0, Reporter());
    };
    const auto explodes = [this](BubbleHandler& bubble) {
        return bubble.CoAnimationSpecialMatch(0.2f, {}, true, Reporter());
    };
    const struct {
        BubbleType type;
        std::function<Routine(BubbleHandler&)> leave;
        const char* effect;
        const char* sound;
        // This is when the report comes, counted from the start: mostly the delay of 0.2, and half
        // a second more for clouds and leaves.
        double seconds;
        int score;
    } cases[] = {
        {Normal, pops, "MatchAnimation", "bubble_pop1", 0.2, 10},
        {Copy, pops, "CopyCracker", "bubble_copy", 0.2, 10},
        {Plus, pops, "PlusMinus", "bubble_pop1", 0.2, 10},
        {Bomb, explodes, "BurningBig", "bubble_bomb", 0.2, 10},
        {WaterBomb, explodes, "WaterBombPang", "bubble_waterbomb", 0.2, 10},
        {Lightning, explodes, "LightningFull", "bubble_lightning", 0.5, 10},
        {Wood, breaks(&BubbleHandler::CoAnimationWood), "WoodCrash", "bubble_pop1", 0.2, 10},
        {Pinata, breaks(&BubbleHandler::CoAnimationPinata), "PinataBubbleCrash", "bubble_pinata", 0.2, 10},
        {Beachball, breaks(&BubbleHandler::CoAnimationBeachBall), "BallCrash", "bubble_ball", 0.2, 10},
        {Cloud, breaks(&BubbleHandler::CoAnimationCloud), "particles", "bubble_pop1", 0.7, 50},
        {Leaves, breaks(&BubbleHandler::CoAnimationLeaves), "LadybugBubbleCrash", "bubble_pop1", 0.7, 0},
    };
    for (const auto& [type, leave, effect, sound, seconds, score] : cases) {
        SCOPED_TRACE(ToString(type));
        // Several cases share a sound, so the count is compared with the one before.
        const int playedBefore = game.Played(sound);
        Run(leave(Add({0, 0}, type)));
        game.Wait(0.3f);
        EXPECT_TRUE(game.Shows(effect));
        EXPECT_EQ(game.Played(sound), playedBefore + 1);

        // By now 2.4 seconds have passed, long enough for the effect and the score text to be gone
        // again.
        game.Wait(2.1f);
        EXPECT_EQ(report.calls, 1);
        EXPECT_EQ(report.score, score);
        // Routines advance by frames, so the time may be off by up to two and a half steps.
        EXPECT_NEAR(report.time, seconds, 2.5 * Game::kStep);
        EXPECT_FALSE(game.Shows(effect));
        EXPECT_FALSE(game.Shows("BubbleScore"));
        grid->Init();
    }
}

TEST_F(Pop, ATwoColourBubbleLosesOnlyTheMatchedColourUnlessBlasted) {
    const struct {
        BubbleType hit;
        // A normal hit of colour 2 leaves the 4 of code 42 and the other way round, a rainbow
        // leaves 4, and a bomb takes both, so the code stays 42.
        int matchColor;
        int codeAfter;
    } cases[] = {{Normal, 2, 4}, {Normal, 4, 2}, {Rainbow, 0, 4}, {Bomb, 2, 42}};
    for (int x = 0; const auto& [hit, matchColor, codeAfter] : cases) {
        BubbleHandler& bubble = Add({x++, 0}, Normal, 42);
        Run(bubble.CoAnimationMatch(hit, 0, 1, true, matchColor, Reporter()));
        // Even with no delay the report waits for the next frame.
        EXPECT_EQ(report.calls, 0);
        game.Step();
        EXPECT_EQ(report.score, 10);
        EXPECT_EQ(bubble.bubbleInfo->c, codeAfter);
        EXPECT_EQ(bubble.sprite2->Owner().IsActive(), codeAfter == 42);
        // A bubble that pops whole stays in front at depth -5, while one that keeps a colour goes
        // back to 0.
        EXPECT_EQ(bubble.Owner().LocalPosition().z, codeAfter == 42 ? -5 : 0);
    }
}

TEST_F(Pop, AnUnscoredPopIsSilentAndShowsNoPoints) {
    Run(Add({0, 0}, Normal).CoAnimationMatch(Normal, 0, 0, false, 0, Reporter()));
    game.Step(2);
    EXPECT_EQ(report.score, 0);
    EXPECT_FALSE(game.Shows("BubbleScore"));
    EXPECT_EQ(game.Played("bubble_pop1"), 0);
}

TEST_F(Pop, StaleRoutinesLeaveAReusedBubbleAloneAndStillReport) {
    BubbleHandler& bubble = Add({0, 0}, Normal);
    Run(bubble.CoAnimationMatch(Normal, 0.5f, 1, true, 0, Reporter()));
    Run(bubble.CoChangePaintBubble(0.5f, {5}));
    Run(bubble.CoAnimationDrop(0.5f, 0.1f, {}, {0, -9, 0}, {}, nullptr));
    // Init gives the bubble back while three routines still wait on it, and the assertion makes
    // sure that the pool hands out the same object again.
    grid->Init();
    game.Step(2);
    ASSERT_EQ(&Add({3, 0}, Normal, 2), &bubble);

    game.Wait(1.5f);
    // The match still reports, once, but none of the three may touch the colour, place or alpha of
    // the new bubble.
    EXPECT_EQ(report.calls, 1);
    EXPECT_EQ(bubble.bubbleInfo->c, 2);
    EXPECT_EQ(bubble.Owner().LocalPosition(), Coordinate::PuzzleToWorld(3, 0));
    EXPECT_EQ(bubble.sprite->Alpha(), 1);
}

TEST_F(Pop, ADestroyedBubbleStillReportsItsScore) {
    BubbleHandler& bubble = Add({0, 0}, Normal);
    Run(bubble.CoAnimationMatch(Normal, 0.2f, 1, true, 0, Reporter()));
    // The score must not be lost with the bubble, though no points are shown for it.
    bubble.Owner().Destroy();
    game.Wait(0.3f);
    EXPECT_EQ(report.score, 10);
    EXPECT_FALSE(game.Shows("BubbleScore"));
}

TEST_F(Pop, ADropScoresOnlyOnceTheLevelIsOn) {
    const auto drop = [this](int x) {
        BubbleHandler& bubble = Add({x, 0}, Lego);
        Run(bubble.CoAnimationDrop(0.1f, 0.5f, bubble.Owner().Position(), {1, -9, 0}, {}, Reporter()));
        game.Wait(1.2f);
        EXPECT_LT(glm::distance(bubble.Owner().Position(), Vec3(1, -9, -10)), 0.001f);
        EXPECT_NEAR(report.time, 1.01, 3.5 * Game::kStep);
    };
    // The first drop happens before the state is PLAY, so it reports 0. The same fall pays 50
    // afterwards.
    drop(0);
    EXPECT_EQ(report.score, 0);
    controller->SetState(GAMESTATE::PLAY);
    drop(1);
    EXPECT_EQ(report.score, 50);
    EXPECT_EQ(game.Text("BubbleScore"), "50");
}

TEST_F(Pop, TheClearBonusPaysMoreForABombOrRocket) {
    for (int x = 0;
         const auto& [type, bonus] : {std::pair{Normal, 500}, {Rainbow, 500}, {Bomb, 2500}, {Rocket, 2500}}) {
        Run(Add({x++, 0}, type).CoClearAnimation(0, 0, Reporter()));
        game.Wait(1.3f);
        EXPECT_EQ(report.score, bonus);
    }
}

TEST_F(Pop, LaidLeavesCallBackUnlessTheirCoverGoesFirst) {
    // The two callbacks add 1 and 10, so the sum tells which of them ran: 1 means that just the
    // first did.
    int calls = 0;
    Add({0, 0}, Leaves).AnimationCreateCover(Leaves, [&] { ++calls; });
    BubbleHandler& shortLived = Add({1, 0}, Leaves);
    shortLived.AnimationCreateCover(Leaves, [&] { calls += 10; });
    game.Wait(0.9f);
    EXPECT_EQ(calls, 0);
    // The cover goes back to the pool before its leaves are done, which must cancel the callback
    // and leave no ladybug behind, not even an inactive one.
    TWPool::Abandon(shortLived.Owner());
    game.Wait(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(World::Get().Find<LadybugBubbleHandler>(Search::InactiveToo), nullptr);
}

TEST_F(Pop, SpeedLinesSweepInTurnUntilSwitchedOff) {
    Node& node = Node::Build("lines", nullptr, [](Node& lines) {
        auto& effect = lines.Add<LineParticle>();
        for (int i = 0; i < 3; ++i) effect.particleList.emplace_back(lines.AddChild("streak").Add<Sprite>());
    });
    game.Wait(0.15f);
    // The streaks start one after another: at 0.15 seconds the second has left x 8 and the third
    // still waits there.
    EXPECT_LT(node.Children()[1]->LocalPosition().x, 8);
    EXPECT_EQ(node.Children()[2]->LocalPosition().x, 8);
    game.Wait(3);
    EXPECT_TRUE(Tweens::IsRunning(node.Get<LineParticle>()));
    // The sweep repeats without end, so switching the node off has to stop its tweens.
    node.SetActive(false);
    EXPECT_FALSE(Tweens::IsRunning(node.Get<LineParticle>()));
}

}  // namespace
