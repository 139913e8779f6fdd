/*
 * Gives bubbles a type and a colour code and checks which pictures, animator states and transforms
 * come of it. Add or SetData sets the look at once, while the routines started through Run change
 * the record first or after a delay and animate the picture over the following frames. Hence many
 * tests step or wait between a change and its check.
 */
#include "BoardFixture.h"
#include "board/bubble/ColorDraws.h"

namespace {

using enum BubbleType;
using Look = BoardFixture;
using Names = std::vector<std::string>;

TEST_F(Look, ShowsTypeColourAndDamage) {
    // The code means different things by type: a colour for most, the damage picture for wood.
    // Code 42 is a pair, with blue from the units as the base and purple from the tens as the
    // second half.
    const struct {
        BubbleType type;
        int code;
        Names pictures;
    } cases[] = {
        {Normal, 3, {"bbl_yellow"}},
        {Normal, 99, {"bubble_6"}},
        {Normal, 42, {"bbl_blue", "bbl_half_blue", "bbl_fusion_purple"}},
        {Paint, 1, {"bbl_paint", "bbl_green"}},
        {GhostEnable, 4, {"bbl_ghost_pink"}},
        {Wood, 2, {"bbl_wood01"}},
        {Wood, 0, {"bbl_wood03"}},
        {Pinata, 1, {"bbl_pinata1"}},
        {RubberDuck, 5, {"duck_orange"}},
        {FrogClose, 0, {"bbl_frog_close"}},
        {SpikeDisable, 0, {"sleepyspike_horns", "sleepyspike_asleep"}},
    };
    // One bubble goes through all cases, so a picture left over from the look before would show up
    // as an extra name.
    BubbleHandler& bubble = Add({0, 0}, Bomb);
    for (const auto& [type, code, pictures] : cases) {
        bubble.SetData({.c = code, .t = TypeCode(type)}, BubbleState::Stay);
        EXPECT_EQ(Pictures(bubble), pictures);
    }
}

TEST_F(Look, ShowsThePlaceholderForWhatItDoesNotKnow) {
    // These errors are announced beforehand because an unexpected one fails the test. Code 99 gets
    // the same placeholder without an error.
    game.ExpectLog("bubble_color_is_not_match_-_120");
    game.ExpectLog("bubble_hit_count_is_not_match_-_3");
    game.ExpectLog("bubble_type_is_not_match_-_6");
    EXPECT_EQ(Pictures(Add({0, 0}, Normal, 120)), Names{"bubble_6"});
    EXPECT_EQ(Pictures(Add({1, 0}, Wood, 3)), Names{"bubble_6"});
    EXPECT_EQ(Pictures(Add({2, 0}, TypeFromCode(6))), Names{"bubble_6"});
}

// A missing picture or animator state is a logged error, which fails the test.
TEST_F(Look, EveryTemplateAndTypeCanBeDrawn) {
    Node::Create("camera").Add<Camera>();
    for (int code = 0, count = 0; code <= TypeCode(Spinner); ++code) {
        const BubbleType type = TypeFromCode(code);
        // Codes without a name and three special types are passed over. The count grows just for
        // drawn types, ten to a row, which also fits the odd rows.
        if (ToString(type).empty() || BubbleTypes::IsAnyOf(type, Event, Wolf, WolfNeighbor)) continue;
        EXPECT_FALSE(Pictures(Add({count % 10, count / 10}, type)).empty()) << ToString(type);
        ++count;
    }
    for (const char* name : {"BallCrash", "BurningBig", "BurningSmall", "CopyCracker", "CopyShine", "HoneyCrash",
                             "IronCrash", "LadybugBubble", "LadybugBubbleCrash", "LightningFull", "LoverDuckCrash",
                             "PaintChange", "PinataBubbleCrash", "Tail", "WaterBombPang", "WoodCrash"}) {
        EXPECT_NE(TWPool::GetItem(name, &grid->Owner()), nullptr) << name;
    }
    game.Wait(0.1f);
    game.Capture();
}

TEST_F(Look, AQueuedBombStaysVisibleAlsoAfterBeingHidden) {
    BubbleHandler& bomb = Add({0, 0}, Bomb);
    bomb.SetReadyEffect(false);
    EXPECT_EQ(Pictures(bomb), Names{"booster_bomb"});

    // Going inactive and back must not bring back whatever SetReadyEffect(false) had hidden.
    bomb.Owner().SetActive(false);
    game.Step();
    bomb.Owner().SetActive(true);
    EXPECT_EQ(Pictures(bomb), Names{"booster_bomb"});
    bomb.SetReadyEffect(true);
    EXPECT_TRUE(game.Shows("ReadyBomb"));
}

TEST_F(Look, AnAnimatorThatWasHandedOverSurvivesTheNextLook) {
    BubbleHandler& rocket = Add({0, 0}, Rocket);
    // The animator is taken before the look changes. The step then gives the old look time to be
    // removed, which must not take the animator along.
    const Ref<Animator> flight = rocket.GetAnimator();
    rocket.SetData(Data::Bubble{}, BubbleState::Stay);
    game.Step();
    EXPECT_TRUE(flight);
}

TEST_F(Look, BubblesStayUprightOnATurnedBoardWhileBricksTurn) {
    controller->isSpinner = true;
    const Node& bubble = Add({8, 10}, Normal).Owner();
    const Node& brick = Add({10, 10}, Lego).Owner();
    controller->spinnerCenter->SetRotation(120);
    game.Step();
    // The bubble ends within a degree of upright, while the brick takes on the full 120 degrees of
    // its parent.
    EXPECT_NEAR(AngleBetween(0, bubble.Rotation()), -0.866f, 0.01f);
    EXPECT_NEAR(brick.Rotation(), 120, 0.01f);
}

TEST_F(Look, ACloudStopsWobblingWhenItBecomesSomethingElse) {
    BubbleHandler& cloud = Add({0, 0}, Cloud);
    game.Wait(1.5f);
    EXPECT_NE(cloud.Owner().LocalRotation(), 0);
    cloud.SetData(Data::Bubble{}, BubbleState::Stay);
    game.Wait(1.5f);
    // Stopping the wobble is not enough: the angle it had reached must be reset to exactly 0 as
    // well.
    EXPECT_EQ(cloud.Owner().LocalRotation(), 0);
}

TEST_F(Look, PaintAvoidsOldColoursWhileEnoughRemain) {
    // Each call is repeated, so that a random choice cannot pass by luck.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ColorDraws::Repaint(0, {0}), 0);
        EXPECT_EQ(ColorDraws::Repaint(0, {0, 2}), 2);
        EXPECT_EQ(ColorDraws::Repaint(10, {0, 1}), 10);
        // Code 10 pairs 1 with 0. Just one new colour is on offer, so one old colour has to stay,
        // and 2 replaces the 1. With two colours or fewer there is no other pair to make.
        EXPECT_EQ(ColorDraws::Repaint(10, {0, 1, 2}), 20);
        EXPECT_EQ(ColorDraws::Repaint(3, {}), 3);
        EXPECT_EQ(ColorDraws::Repaint(31, {2}), 31);
    }
}

TEST_F(Look, TurnChangesFlipRecordAndPicture) {
    BubbleHandler& morph = Add({0, 0}, Morph);
    BubbleHandler& ghost = Add({1, 0}, GhostEnable);
    BubbleHandler& frog = Add({2, 0}, FrogOpen);
    BubbleHandler& spike = Add({3, 0}, SpikeDisable);
    BubbleHandler& balloon = Add({4, 0}, PlusTurn);
    Run(morph.CoChangeMorphBubble(0, 4));
    Run(ghost.CoChangeGhostBubble(0));
    Run(frog.CoChangeFrogBubble(0));
    Run(spike.CoChangeSpikeBubble(0));
    Run(balloon.CoChangePlusMinusBubble(0));
    // Run has already carried the morph and the ghost up to their new records, before a frame has
    // passed. The pictures follow during the wait.
    EXPECT_EQ(morph.bubbleInfo->c, 4);
    EXPECT_EQ(ghost.Type(), GhostDisable);
    EXPECT_EQ(frog.Type(), FrogOpen) << "it changes after its delay";

    game.Wait(0.5f);
    EXPECT_EQ(morph.bubbleIn->PictureName(), "bbl_purple");
    EXPECT_EQ(morph.bubbleIn->Owner().LocalScale(), Vec3(1));
    EXPECT_FLOAT_EQ(ghost.sprite->Alpha(), 120 / 255.0f);
    EXPECT_EQ(frog.animator->StateName(), "idleClose");
    EXPECT_EQ(spike.animator->StateName(), "awakeIdle");
    EXPECT_EQ(Pictures(balloon), Names{"bbl_minus_turn"});
}

TEST_F(Look, AFrogChangeOpensAnyOtherTypeWhileASpikeChangeLeavesItBe) {
    BubbleHandler& underFrog = Add({0, 0}, Normal, 2);
    BubbleHandler& underSpike = Add({1, 0}, Normal, 2);
    Run(underFrog.CoChangeFrogBubble(0));
    Run(underSpike.CoChangeSpikeBubble(0));
    game.Wait(0.5f);
    // The frog routine does not look at the type it finds and writes FrogOpen, while the spike
    // routine needs a spike to act on.
    EXPECT_EQ(underFrog.Type(), FrogOpen);
    EXPECT_EQ(underSpike.Type(), Normal);
}

TEST_F(Look, AWingFliesWithItsBubbleAndEachLandsInItsLayer) {
    BubbleHandler& bubble = Add({5, 4}, Normal);
    BubbleHandler& wing = Add({5, 4}, Wing, 0, BubbleGrid::kCoverZ);
    const Vec3 cell = bubble.Owner().LocalPosition();
    // Both fliers share this path, which ends in their cell but at depth -3. Landing must
    // therefore set the depth anew: 0 for the bubble and -1 for the wing, whose cover layer lies
    // in front.
    const auto path =
        std::make_shared<std::vector<Vec3>>(std::vector<Vec3>{{3, -8, -3}, {1, -9, -3}, {cell.x, cell.y, -3}});
    for (BubbleHandler* flier : {&bubble, &wing}) {
        flier->state = BubbleState::Fly;
        Run(flier->CoFly(path));
    }
    // After 0.7 seconds both are still under way, and 0.4 seconds later both have landed.
    game.Wait(0.7f);
    EXPECT_EQ(wing.animator->StateName(), "fly");
    EXPECT_LT(wing.Owner().LocalPosition().z, -2);

    game.Wait(0.4f);
    EXPECT_EQ(bubble.Owner().LocalPosition(), cell);
    EXPECT_EQ(wing.Owner().LocalPosition(), cell - Vec3(0, 0, 1));
    EXPECT_EQ(wing.animator->StateName(), "idle");
    EXPECT_EQ(bubble.state, BubbleState::Stay);
}

}  // namespace
