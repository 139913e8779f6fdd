/*
 * Moves bubbles into the wall's hit box and checks that a cell is cleared just when the bubble
 * that touched the wall is still its occupant.
 */
#include "board/grid/BubbleGrid.h"
#include "support/Puzzle.h"

TEST(Wall, TakesOnlyABubbleThatIsStillInItsCell) {
    Puzzle game({.board = Board(".", ".", ".", ".", ".", ".", ". . . . R mom G")});
    BubbleGrid& grid = *game.Ctrl().grid;
    const auto pushIntoWall = [&](BubbleHandler& bubble) {
        bubble.Owner().SetPosition({game.Get("mask").Get<HitBox>().Bounds().Center(), 0});
        game.Step(2);
    };

    BubbleHandler& replaced = *grid.Get(8, 10);
    grid.Destroy(8, 10, true);
    // The spinner margin of 4 turns {4, 6} into [8,10].
    BubbleHandler* successor = grid.Create({.x = 4, .y = 6}, {}, false, BubbleGrid::kMainZ);
    pushIntoWall(replaced);
    ASSERT_EQ(grid.Get(8, 10), successor);

    pushIntoWall(*successor);
    EXPECT_EQ(grid.Get(8, 10), nullptr);
}
