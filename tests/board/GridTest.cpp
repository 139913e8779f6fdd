/*
 * Drives a BubbleGrid through the fixture: bubbles are added or drawn as text, their states are
 * set by hand, and the grid's queries are compared with the expected cells and colours. The grid
 * has a main layer and a cover layer, and several answers depend on both. A bubble's state matters
 * as much as its place, since one that is dropping or matched no longer holds, blocks or counts
 * like a settled one.
 */
#include <set>

#include "BoardFixture.h"

namespace {

using enum BubbleType;
using Grid = BoardFixture;

TEST_F(Grid, SettlesWhatRecordsLeaveOpen) {
    // The level offers colours 1 and 3, so the open code 99 becomes 31, one colour in the tens and
    // the other in the units.
    const BubbleHandler& fusion = Add({0, 0}, Fusion, 99);
    EXPECT_EQ(fusion.Type(), Normal);
    EXPECT_EQ(fusion.bubbleInfo->c, 31);
    EXPECT_EQ(Add({1, 0}, Normal, 4).bubbleInfo->c, 4);
    EXPECT_EQ(grid->Get(1, 0)->Owner().Name(), "bubble[1,0]");

    levelColors = {2, 5};
    std::set<int> drawn, morphs, ducks;
    // With 29 bubbles of each type, both level colours are all but certain to turn up where the
    // choice is random. The ducks take 2 each time.
    for (int y = 1; y < 30; ++y) {
        drawn.insert(Add({0, y}, Normal, 99).bubbleInfo->c);
        morphs.insert(Add({1, y}, Morph, 0).bubbleInfo->c);
        ducks.insert(Add({2, y}, RubberDuck, 99).bubbleInfo->c);
    }
    EXPECT_EQ(drawn, (std::set{2, 5}));
    EXPECT_EQ(morphs, (std::set{2, 5}));
    EXPECT_EQ(ducks, (std::set{2}));
}

TEST_F(Grid, ShiftsAndWidensASpinnerBoardOnlyWhileItsControllerIsOn) {
    controller->isSpinner = true;
    // Create moves a spinner board's records by 4 both ways, so {5, 0} lands in [9,4]. Add
    // subtracts that margin first, so its argument is the final cell.
    EXPECT_EQ(grid->Create({.x = 5, .y = 0}, {}, false, 0)->Cell(), Point(9, 4));
    EXPECT_TRUE(grid->Get(9, 4)->collider->IsEnabled());
    EXPECT_FALSE(Add({9, 4}, Honey, 0, BubbleGrid::kCoverZ).collider->IsEnabled());
    // A spinner board has 19 cells in even rows and 18 in odd ones, so column 18 exists in row 0
    // but not in row 1.
    EXPECT_TRUE(grid->IsValidPoint(18, 0));
    EXPECT_FALSE(grid->IsValidPoint(18, 1));

    controller->Owner().SetActive(false);
    EXPECT_FALSE(grid->IsValidPoint(11, 0));
}

TEST_F(Grid, GrowsForLowRowsAndSkipsCellsOutsideIt) {
    BubbleHandler& bubble = Add({2, 3}, Normal);
    BubbleHandler& cover = Add({2, 3}, Honey, 0, BubbleGrid::kCoverZ);
    grid->Set({0, 100}, &Add({0, 0}, Normal));
    // The height is the next multiple of 50 above the row: row 100 gives 150 and row 230 gives
    // 250. Bubbles placed before must survive the growth in both layers.
    EXPECT_EQ(grid->Height(), 150);
    Add({0, 230}, Normal);
    EXPECT_EQ(grid->Height(), 250);
    EXPECT_EQ(grid->GetHighY(), 230);
    EXPECT_EQ(grid->Get(2, 3), &bubble);
    EXPECT_EQ(grid->GetCover(2, 3), &cover);

    game.ExpectLog("outside_the_board");
    EXPECT_EQ(grid->Create({.x = 10, .y = 1}, {}, false, 0), nullptr);
    EXPECT_EQ(grid->Create({.x = 0, .y = -1}, {}, false, 0), nullptr);
}

TEST_F(Grid, HoldsAFadedGhostAsideUntilItsCellIsDecided) {
    // Makes a shot in a spare cell, takes it out of the grid without giving it up, and sets it on
    // the target cell, as a landing bubble would be.
    const auto landOn = [this](Point cell) {
        BubbleHandler* shot = &Add({9, 0}, Normal);
        grid->Destroy(9, 0, true);
        grid->Set(cell, shot);
    };
    BubbleHandler& ghost = Add({0, 0}, GhostDisable);
    landOn({0, 0});
    // The shot is gone before SetRemainGhost decides, so the ghost gets its cell back. In the next
    // round the shot stays, and the ghost goes back to the pool.
    grid->Destroy(0, 0, true);
    grid->SetRemainGhost();
    EXPECT_EQ(grid->Get(0, 0), &ghost);

    landOn({0, 0});
    grid->SetRemainGhost();
    EXPECT_FALSE(TWPool::IsOccupied(ghost.Owner()));
    EXPECT_TRUE(grid->GetGhostBubbles().empty());

    BubbleHandler& second = Add({1, 0}, GhostDisable);
    landOn({1, 0});
    // Init must also release a ghost that is still held aside, or it would stay occupied in the
    // pool.
    grid->Init();
    EXPECT_FALSE(TWPool::IsOccupied(second.Owner()));
}

TEST_F(Grid, KeepsItsSideListsAsBubblesLeaveAndLand) {
    BubbleHandler& spike = Add({0, 0}, SpikeDisable);
    Add({1, 0}, FrogOpen, 0, BubbleGrid::kCoverZ);
    grid->Destroy(0, 0, true);
    grid->DestroyCover(1, 0);
    EXPECT_TRUE(grid->GetChangeSpikeBubbles().empty());
    EXPECT_TRUE(grid->GetFrogBubbles().empty());

    grid->Set({4, 0}, &spike);
    // Setting the same bubble twice must not list it twice.
    grid->Set({4, 0}, &spike);
    EXPECT_EQ(CellsOf(grid->GetChangeSpikeBubbles()), (Cells{{4, 0}}));
}

TEST_F(Grid, ScansAcrossGapsAndLimitsQueriesToTheLowestRows) {
    Add({0, 0}, Normal, 2);
    Add({0, 0}, Leaves, 0, BubbleGrid::kCoverZ);
    std::string emptyRest;
    for (int x = 1; x < Coordinate::gridWidth; ++x) emptyRest += "0,";
    EXPECT_EQ(grid->GetGridInfo(), "2," + emptyRest + "\n0," + emptyRest + "\n");

    for (const int y : {8, 9, 20}) Add({0, y}, Copy);
    EXPECT_EQ(grid->GetRemainCount(), 4);
    EXPECT_EQ(grid->GetRemainColorBubbleCount(), 1);
    // The lowest bubble is in row 20 and the limited query reaches 11 rows up from it, so row 9 is
    // in and row 8 is out.
    EXPECT_EQ(CellsOf(grid->GetRemainBubbles(true)), (Cells{{0, 9}, {0, 20}}));
    grid->SetCopyShine(18);
    EXPECT_FALSE(grid->Get(0, 8)->copyShine);
    EXPECT_TRUE(grid->Get(0, 9)->copyShine);
}

TEST_F(Grid, TakesRemainingColoursFromTheLowerBoardFirst) {
    Add({0, 0}, Normal, 2);
    Add({0, 30}, Lego);
    // Row 30 is the lowest, and rows 21 and below hold no colour, so the search falls back to the
    // whole board.
    EXPECT_EQ(grid->GetRemainColor(9), Colors{2});

    Add({0, 21}, Normal, 31);
    Add({1, 21}, Normal, 4).state = BubbleState::Drop;
    // Code 31 counts as both 1 and 3. The dropping bubble is ignored until a wing covers it.
    EXPECT_EQ(grid->GetRemainColor(9), (Colors{1, 3}));
    Add({1, 21}, Wing, 0, BubbleGrid::kCoverZ);
    EXPECT_EQ(grid->GetRemainColor(9), (Colors{1, 3, 4}));
}

TEST_F(Grid, ListsTheCellsWhereABubbleWouldHold) {
    EXPECT_EQ(grid->GetEdgeBubblePointsInScreen(false).size(), 11u);
    Draw({"R R R R R R R R R R .", " . . . . . . . . . ."});
    for (int x = 1; x < 10; ++x) grid->Get(x, 0)->state = BubbleState::Drop;
    const Cells cells = grid->GetEdgeBubblePointsInScreen(false);
    // Cells of dropping bubbles count as free: [1,0] to [10,0] make ten, and [0,1] below the one
    // settled bubble makes eleven.
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(Cells(cells.begin(), cells.begin() + 2), (Cells{{0, 1}, {1, 0}}));
}

TEST_F(Grid, DropsWhatNoAnchorHolds) {
    Draw({"R . G . . . . .",  //
          " R . G . C . . Y", ". B . G . P . . Y"});
    Add({8, 2}, Rope, 0, BubbleGrid::kCoverZ);
    grid->Get(0, 1)->state = BubbleState::Match;
    // The blue bubble hung from the matched red one. The purple one is held by the cloud above it,
    // and the yellow pair by the rope on [8,2].
    EXPECT_EQ(CellsOf(grid->GetUnLinkBubble(0)), (Cells{{1, 2}}));
    EXPECT_EQ(CellsOf(grid->GetBubbles(BubbleState::Match)), (Cells{{0, 1}}));
    EXPECT_EQ(grid->GetBubbles(BubbleState::Stay).size(), 9u);

    EXPECT_TRUE(grid->GetUnLinkCloud().empty());
    // A cloud holds its neighbours but needs one itself: once the purple bubble is matched, the
    // cloud is unlinked.
    grid->Get(5, 2)->state = BubbleState::Match;
    EXPECT_EQ(CellsOf(grid->GetUnLinkCloud()), (Cells{{4, 1}}));
}

TEST_F(Grid, HangsASpinnerBoardFromItsCentreOnly) {
    controller->isSpinner = true;
    Add({3, 0}, Normal);
    Add(Coordinate::spinnerPoint, Spinner);
    Add({10, 10}, Normal);
    // The top row is no anchor here, so [3,0] falls while the neighbour of the spinner stays.
    EXPECT_EQ(CellsOf(grid->GetUnLinkBubble(20)), (Cells{{3, 0}}));
}

TEST_F(Grid, CollidesWithSettledSolidBubblesWithinReach) {
    grid->Owner().SetPosition({0, 7, 0});
    BubbleHandler& bubble = Add({5, 0}, Normal);
    const auto hitsAt = [this](float x) { return grid->IsCollidingBubble({x, 6.9f}, {x, 7.1f}); };
    // The bubble's centre is at x 0, y 7, and the reach ends just short of 0.6.
    EXPECT_TRUE(hitsAt(0.59f));
    EXPECT_FALSE(hitsAt(0.6f));
    EXPECT_TRUE(grid->IsCollidingBubble({-0.1f, 6.45f}, {0.1f, 6.45f}));
    bubble.state = BubbleState::Match;
    EXPECT_FALSE(hitsAt(0));
    bubble.SetData({5, 0, 0, TypeCode(GhostDisable)}, BubbleState::Stay);
    EXPECT_FALSE(hitsAt(0));
}

TEST_F(Grid, PrefersEdgeColoursThatAlreadyPair) {
    EXPECT_EQ(grid->GetEdgeColors(9, false), Colors{});
    Draw({"B G . Y # P"});
    EXPECT_EQ(grid->GetEdgeColors(9, false), (Colors{1, 2})) << "a bubble with no coloured neighbour adds nothing";
    Draw({". . . . . . . R R"});
    // The red pair of equal colour displaces the mixed pair of blue and green, which is still on
    // the board.
    EXPECT_EQ(grid->GetEdgeColors(9, false), Colors{0});
}

TEST_F(Grid, WithholdsEdgeColoursByTheWinStreak) {
    Draw({"R R"});
    const Data::LevelPtr level = Root::Data()->currentLevel = std::make_shared<Data::Level>();
    level->key = "streak";
    const auto helpsPerMille = [&](int levelNumber, int streak) {
        level->levelNumber = levelNumber;
        Settings().SetInt("VICTORY_COUNT", streak);
        int helps = 0;
        // Withheld help shows as an empty list although the red pair is there, so non-empty
        // answers are counted.
        for (int i = 0; i < 1000; ++i) helps += !grid->GetEdgeColors(9, false).empty();
        return helps;
    };
    EXPECT_EQ(helpsPerMille(49, 5), 1000);
    EXPECT_EQ(helpsPerMille(50, -9), 1000);
    // The results are random, so the margins are wide: about 1 percent of calls help, and 51
    // percent once the level has been cleared.
    EXPECT_NEAR(helpsPerMille(50, 7), 10, 9);
    level->record().isClear = true;
    EXPECT_NEAR(helpsPerMille(50, 7), 510, 50);
}

}  // namespace
