/*
 * Checks how a touch becomes a direction and a direction becomes a shot. Some tests call
 * AimDirection directly, while the others hold, move and release on a small puzzle and compare the
 * board, the moves and the guide dots. Shoot plays a whole turn, whereas Fire returns with the
 * ball still in flight, so that a test can interfere.
 */
#include <gmock/gmock.h>

#include "play/rules/Angles.h"
#include "support/Puzzle.h"

namespace {

TEST(Aim, StaysTenDegreesAboveTheHorizontal) {
    // Places the touch one unit from the origin at the given angle and returns the angle that the
    // aim makes of it.
    const auto angleFor = [](float touch) {
        return AngleOf(AimDirection(Vec3(UnitVector(touch), 0), Vec3(0)).value());
    };
    // A touch below the limit is moved to the limit on its own side: -5 becomes 10 and -175
    // becomes 170.
    EXPECT_NEAR(angleFor(-5), 10, 0.01f);
    EXPECT_NEAR(angleFor(-175), 170, 0.01f);
    EXPECT_NEAR(angleFor(64), 64, 0.01f);
    // Straight down belongs to neither side, so there is no aim at all.
    EXPECT_FALSE(AimDirection({0, -1, 0}, Vec3(0)));
}

TEST(Aim, AShotComesOffTheWallAsInAMirror) {
    Puzzle game({.board = Board("P"), .queue = "R"});
    const PuzzleCtrl& ctrl = game.Ctrl();
    // Aimed at the mirror image of cell 3 behind the right wall.
    const Vec3 cell = ctrl.grid->Owner().LocalToWorld(Coordinate::PuzzleToWorld(3, 0));
    // Mirroring x at the wall gives 2 * maxX - x: with the wall at 3 and the cell at 1, the aim
    // goes to 5.
    game.Shoot(AngleOf(Vec3(2 * ctrl.maxX - cell.x, cell.y, 0) - ctrl.currentPosition->Position()));
    EXPECT_EQ(game.Board(), Board("P . . R"));
    EXPECT_EQ(game.Played("bubble_bounce"), 1);
}

TEST(Aim, AShotThatKeepsBouncingIsLostAndStillCostsItsMove) {
    Puzzle game({.board = Board("P ghost:G +1"), .queue = "R P"});
    // With walls only one unit apart, a shot at 10 degrees gains little height between bounces.
    game.Ctrl().minX = -0.5f;
    game.Ctrl().maxX = 0.5f;
    game.Shoot(10);
    // The lost shot still ends a turn: the ghost fades and one of the 20 moves is gone.
    EXPECT_EQ(game.Board(), Board("P faded:G +1"));
    EXPECT_EQ(game.Moves(), 19);
    EXPECT_THAT(game.Queue(), testing::MatchesRegex("P [PG]"));
}

TEST(Aim, ALateSlipIsUndoneAndAFlickShootsNothing) {
    Puzzle game({.board = Board("P"), .queue = "R"});
    const auto slipTo = [&](float angle) {
        const Node& spot = *game.Ctrl().currentPosition;
        game.Hold(90);
        // The finger leaves 90 degrees in a single jump and is released at once, four units from
        // the shooter.
        game.MoveTo(game.ScreenPoint(spot, Vec2(spot.Position()) + UnitVector(angle) * 4.0f));
        game.Release();
        game.Settle();
    };
    // A jump of 40 degrees counts as a flick and shoots nothing.
    slipTo(50);
    EXPECT_EQ(game.Moves(), 20);
    EXPECT_FALSE(game.Shows("dot0"));
    // A jump of 20 degrees is taken for a slip, so the ball goes where it was held, straight up to
    // column 5.
    slipTo(70);
    EXPECT_EQ(game.Board(), Board("P . . . . R"));
}

TEST(Aim, LeavingTheBoardCancelsAndTheSameAimBringsTheGuideBack) {
    Puzzle game({.board = Board("P"), .queue = "B"});
    game.Hold(70);
    EXPECT_EQ(game.Get("dot0").Get<Sprite>().PictureName(), "obj_guideball_blue");
    game.MoveTo({20, 200});
    EXPECT_FALSE(game.Shows("dot0"));
    game.Release();
    game.Wait(1);
    EXPECT_EQ(game.Moves(), 20);
    game.Shoot(70);
}

TEST(Aim, NothingStartsInsideATurnEvenWhenTheScreenFreesTheShooter) {
    Puzzle game({.board = Board("P R R R R R R R R R"), .queue = "R G"});
    PuzzleCtrl& ctrl = game.Ctrl();
    game.Fire(game.AimFor({8, 1})->angle);
    ctrl.ExternalSetShooterState(ShooterState::Stay);
    EXPECT_EQ(ctrl.shooterState, ShooterState::None);

    // Waits for the moment when bubbles have already popped but the turn is not over, then tries
    // each way to start something.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Score() > 0 && ctrl.ballChangeState == BallChangeState::None; }));
    ctrl.ExternalSetShooterState(ShooterState::Stay);
    ctrl.BallBomb(true, false);
    ctrl.BallChange();
    game.TapAt({320, 700});
    game.Settle();
    EXPECT_EQ(ctrl.moveCount, 1);
    EXPECT_EQ(ctrl.CurrentItemType(), BubbleType::Normal);
    EXPECT_EQ(game.Played("bubble_switch"), 0);
}

TEST(Board, ScrollsToKeepItsLowestRowInView) {
    std::string column = Board("P P P P P P P P P P P");
    // Rows 1 to 18 are green and the last two red, so a red ball at row 21 pops three and makes
    // row 18 the lowest.
    for (int row = 1; row <= 20; ++row) column += row < 19 ? "\n. . . . . G" : "\n. . . . . R";
    Puzzle game({.board = column});
    const auto rowsScrolled = [&] {
        return (game.Ctrl().grid->Owner().LocalPosition().y + game.Ctrl().invisiableAreaY) / Coordinate::sizeY;
    };
    EXPECT_NEAR(rowsScrolled(), 20 - 8.1f, 0.001f);
    game.ShootAt({4, 21}, "R");
    EXPECT_NEAR(rowsScrolled(), 18 - 8.1f, 0.001f);
}

}  // namespace
