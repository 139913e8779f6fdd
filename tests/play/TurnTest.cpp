// What one shot does to a small board. The purple bubble on the left only keeps the level going.
#include <gmock/gmock.h>

#include "board/score/BubbleComboScoreHandler.h"
#include "core/pool/TWPool.h"
#include "support/Puzzle.h"

namespace {

// A case of the table below: the drawn board, the cell that the red bubble is shot into, and what
// must be left once the turn has settled.
struct Turn {
    const char* name;
    std::string before;
    // Column and row, both from zero: {3, 0} is the first free cell after "P R R".
    Point redShot;
    std::string after;
    // The points of this one turn. In the second case three reds pop for 30, and the B that hung
    // from them falls for 20 and twice 20 more, which makes 90.
    int score;
    // Comes on top of the one move that the shot costs, so of 20 moves a gain of 2 leaves 21 and a
    // loss of 2 leaves 17.
    int movesGained = 0;
};

// A pop is worth 10 and a fall 20, and the first turn with a fall pays its falls twice more.
const Turn kTurns[] = {
    {"TwoOfAColourStay", Board("P R"), {2, 0}, Board("P R R"), 0},
    {"ThreePopAndDropWhatHungFromThem", Board("P R R", " . B"), {3, 0}, Board("P"), 30 + 3 * 20},
    {"TwoColoursLoseTheMatchedOne", Board("P R RB"), {3, 0}, Board("P . B"), 30},
    {"CopyTakesTheColourAndStays", Board("P copy R R"), {4, 0}, Board("P R"), 30},
    {"WoodCracksAndBreaksAShotWithoutMatch", Board("P wood:2"), {2, 0}, Board("P wood:1"), 10},
    {"SpentWoodBreaksBesideAMatch", Board("P R R . wood:0"), {3, 0}, Board("P"), 40},
    {"PinataCracks", Board("P pinata:1"), {2, 0}, Board("P pinata:0"), 10},
    {"BeachBallBursts", Board("P ball"), {2, 0}, Board("P"), 10},
    {"SpikeBreaksTheShot", Board("P spike"), {2, 0}, Board("P spike"), 0},
    {"WakingSpikeBreaksTheShotAndSleeps", Board("P awake"), {2, 0}, Board("P asleep"), 0},
    {"SleepingSpikeLetsItBeAndWakes", Board("P asleep"), {2, 0}, Board("P awake R"), 0},
    {"TouchedBombBlastsTwoRings", Board("P B G G bomb"), {5, 0}, Board("P B"), 40},
    {"TouchedLightningBlastsItsRow", Board("P G B", " Y bolt"), {2, 1}, Board("P G B"), 30},
    {"WaterBombBlastsOneRing", Board("P G water"), {3, 0}, Board("P"), 30},
    {"BlastsChain", Board("P . G G G G G", " . . . bomb Y bolt"), {6, 1}, Board("P . . . . . G"), 80},
    {"BlastedBrickLosesItsHoldOnTheCeiling", Board("P . lego bomb"), {4, 0}, Board("P"), 20 + 3 * 50},
    {"HoneyGoesInItsBubblesPlace", Board("P R/honey R"), {3, 0}, Board("P R"), 20},
    {"ClosedFrogShieldsAndOpens", Board("P R/shut R"), {3, 0}, Board("P R/frog R R"), 0},
    {"OpenFrogGoesWithItsBubble", Board("P R/frog R"), {3, 0}, Board("P"), 30},
    {"LeavesComeOffAtATouch", Board("P G/leaves"), {2, 0}, Board("P G R"), 0},
    {"LeavesComeOffBesideAPop", Board("P G/leaves R R"), {4, 0}, Board("P G"), 30},
    {"WingStaysOnABubbleThatOnlySplits", Board("P RB/wing R"), {3, 0}, Board("P B/wing"), 30},
    {"RopeHoldsItsNeighbours", Board("P R R R", " . B/rope G"), {4, 0}, Board("P", " . B/rope G"), 40},
    {"LonelyRopeTakesItsBubbleAndBee", Board("P R R", " . B/rope/bee"), {3, 0}, Board("P"), 40},
    {"TouchedCloudVanishes", Board("P cloud"), {2, 0}, Board("P . R"), 50},
    {"LonelyCloudVanishesWithItsCover", Board("P R R", " . cloud/honey"), {3, 0}, Board("P"), 80},
    {"PlusGivesTwoMoves", Board("P +2:R R"), {3, 0}, Board("P"), 30, 2},
    {"MinusTakesTwoMoves", Board("P -2:R R"), {3, 0}, Board("P"), 30, -2},
    {"TouchedTurnBubblePaysAndOthersFlip", Board("P +1 -1"), {3, 0}, Board("P -1 . R"), 10, -1},
    {"GhostFades", Board("P ghost:G"), {2, 0}, Board("P faded:G R"), 0},
    {"FadedGhostGivesUpItsCell", Board("P . . . . faded:G"), {5, 0}, Board("P . . . . R"), 0},
    {"FadedGhostReturnsWhenTheShotPops", Board("P . . R R faded:G"), {5, 0}, Board("P . . . . ghost:G"), 30},
    {"MorphTakesALevelColour", Board("P morph:B"), {2, 0}, Board("P morph:G R"), 0},
    {"PaintRecoloursItsNeighbour", Board("P paint:R R"), {3, 0}, Board("R"), 30},
    {"BeeLaysHoneyAndMovesOn", Board("P G/bee"), {5, 0}, Board("P/bee G/honey . . . R"), 0},
    {"LadybirdLaysLeaves", Board("P . G/ladybird"), {5, 0}, Board("P . G/leaves/ladybird . . R"), 0},
    {"BeeGoesWithItsBubble", Board("P R/bee R"), {3, 0}, Board("P"), 30},
    {"DuckPops", Board("duck:P duck:R R"), {3, 0}, Board("duck:P"), 20 + 50},
    {"DuckDrops", Board("duck:P R R", " . duck:B"), {3, 0}, Board("duck:P"), 30 + 3 * 100},
};

class OneShot : public testing::TestWithParam<Turn> {};

TEST_P(OneShot, LeavesThisBoard) {
    const Turn& turn = GetParam();
    // The single level colour leaves nothing to chance: the morph case can only turn to G.
    Puzzle game({.board = turn.before, .queue = "R", .moves = 20, .colors = {1}});
    game.ShootAt(turn.redShot);
    EXPECT_EQ(game.Board(), turn.after);
    EXPECT_EQ(game.Score(), turn.score);
    EXPECT_EQ(game.Moves(), 19 + turn.movesGained);
    // The label must follow the counter also where a bubble gives or takes moves.
    EXPECT_EQ(game.Text("remainCount"), std::to_string(game.Moves()));
}

// The case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Turns, OneShot, testing::ValuesIn(kTurns), [](const auto& test) { return test.param.name; });

TEST(Turn, AWaterBalloonGivesTwoRingsOneColour) {
    Puzzle game({.board = Board("P G B balloon")});
    game.ShootAt({4, 0}, "Y");
    // Four colours may come out. B and the yellow shot lie in the first ring and G in the second,
    // while the P on the left is out of reach; the balloon's own cell is left empty. In the first
    // outcome three P stand in a row and stay, since recolouring does not start a pop.
    EXPECT_THAT(game.Board(), testing::AnyOf("P P P . P", "P G G . G", "P B B . B", "P Y Y . Y"));
}

TEST(Turn, AWingedBubbleFliesToAFreeCellAndItsBeeFalls) {
    Puzzle game({.board = Board("P R R", " . B/wing/bee")});
    game.ShootAt({3, 0}, "R");
    // The cell where it lands is not fixed, so the text is searched for the winged bubble instead
    // of being compared as a whole. The 30 points are the three reds alone: neither the flight nor
    // the lost bee pays.
    EXPECT_THAT(game.Board(), testing::AllOf(testing::HasSubstr("B/wing"), testing::Not(testing::HasSubstr("bee"))));
    EXPECT_EQ(game.Score(), 30);

    const BubbleHandler& cover = *game.Ctrl().grid->GetCovers(BubbleType::Wing).at(0);
    const Node& bubble = game.Ctrl().grid->Get(cover.Cell())->Owner();
    game.Wait(0.1f);
    // The grid can name the new cell while the node is still elsewhere, so the node's own place is
    // compared with that cell too.
    EXPECT_LT(glm::distance(bubble.LocalPosition(), Coordinate::PuzzleToWorld(cover.Cell())), 0.001f);
}

TEST(Turn, AGroupPopsOutwardsRingByRing) {
    Puzzle game({.board = Board("P R R R R"), .queue = "R"});
    // Fire returns before the turn has played out, which lets the score be watched while it grows.
    game.Fire(game.AimFor({5, 0})->angle);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Score() > 0; }));
    // The shot and the red beside it pay first, 20 together, and each further ring adds one red.
    // The wait must span the delay of one ring but not of two.
    for (const int score : {20, 30, 40, 50}) {
        EXPECT_EQ(game.Score(), score);
        game.Wait(0.11f);
    }
}

TEST(Combo, RunsOfPopsAndDropsPayMoreUntilATurnDoesNeither) {
    Puzzle game({.board = Board("P R R . G G . Y Y . P", " . B . . B . . B")});
    const auto gain = [&](Point cell, const char* bubble) {
        const int before = game.Score();
        game.ShootAt(cell, bubble);
        return game.Score() - before;
    };
    EXPECT_EQ(gain({3, 0}, "R"), 30 + 20 + 2 * 20);
    // The second such turn in a row pays its pops once more, 1 * 30, and its fall four times more
    // where the first turn paid it twice more: 160 points against 90.
    EXPECT_EQ(gain({3, 0}, "G"), 30 + 1 * 30 + 20 + 4 * 20);
    // Nothing pops or falls, which ends both runs, so the yellows after it pay 90 again like the
    // first turn.
    EXPECT_EQ(gain({3, 0}, "O"), 0);
    EXPECT_EQ(gain({6, 0}, "Y"), 30 + 20 + 2 * 20);
}

TEST(Combo, FifteenBubblesInOneTurnEarnPraiseForThreeSeconds) {
    Puzzle game({.board = Board("P R R R R R R R R R", " . B B B B B"), .queue = "R"});
    // The shot and nine reds pop and the five B that hung below them fall, which makes fifteen.
    game.Fire(game.AimFor({8, 1})->angle);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("goodjob1"); }));
    EXPECT_EQ(game.Played("play_15bubbles"), 1);
    game.Wait(3.1f);
    EXPECT_FALSE(game.Shows("goodjob1"));
}

TEST(Combo, ItsWordsStayOnTheScreenBesideEitherWall) {
    Puzzle game({.board = Board("P R R")});
    PuzzleCtrl& ctrl = game.Ctrl();
    for (const float wallX : {ctrl.minX, ctrl.maxX}) {
        auto* combo = TWPool::GetItem<BubbleComboScoreHandler>("BubbleComboScore", ctrl.Owner().Parent());
        ASSERT_NE(combo, nullptr);
        combo->Owner().SetPosition({wallX, 0, -55});
        combo->SetData("12,345\nAMAZING!");
        Label& words = *combo->text;
        // Each starts at the opposite edge, so the first frame replaces it. The extremes are kept
        // over 30 frames because words that move or grow may cross the edge in just a few of them.
        float left = 640;
        float right = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const Rect bounds = words.Bounds();
            left = std::min(left, game.ScreenPoint(words.Owner(), bounds.min).x);
            right = std::max(right, game.ScreenPoint(words.Owner(), bounds.max).x);
            game.Step();
        }
        EXPECT_GE(left, 0) << "by the wall at " << wallX;
        EXPECT_LE(right, 640) << "by the wall at " << wallX;
        EXPECT_NEAR(combo->Owner().Position().x, wallX, 0.01f) << "the combo itself stays where it was";
    }
}

}  // namespace
