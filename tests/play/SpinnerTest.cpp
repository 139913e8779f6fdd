/*
 * Plays shots at a board that hangs on a mother duck and turns about her when it is hit. The first
 * test asks the turn formula directly. The others draw a board, shoot through Puzzle or turn the
 * centre node by hand, and then read the grid, the score and the angle. What moves over time needs
 * a wait before it is read.
 */
#include "play/rules/Angles.h"
#include "playscene/hud/Mission.h"
#include "support/Puzzle.h"

namespace {

// The mother duck's row, six rows down. She stands in column 5, which is the grid's cell (9, 10).
std::string Spinner(std::string_view row) {
    return "\n\n\n\n\n\n" + std::string(row);
}

float BoardAngle(const Puzzle& game) {
    return AngleBetween(0, game.Ctrl().spinnerCenter->Rotation());
}

TEST(Spinner, TurnsAwayFromAShotThatPassesBesideItsCentre) {
    using enum ParkingStateInfo::WALL;
    const auto turn = [](auto wall, Vec2 from, float heading) {
        return SpinnerTurn(wall, Vec3(from, 0), Vec3(UnitVector(heading), 0), Vec3(0));
    };
    // The expected turn is the heading of a shot straight at the centre minus the real heading: 90
    // - 80 = 10 from the bottom, 0 - 10 = -10 from the left. A near hit is raised to 3 degrees: 90
    // - 91.5 is -1.5, yet -3 is expected.
    EXPECT_NEAR(turn(BOTTOM, {0, -5}, 80), 10, 0.01f);
    EXPECT_NEAR(turn(BOTTOM, {0, -5}, 91.5f), -3, 0.01f);
    EXPECT_NEAR(turn(LEFT, {-5, 0}, 10), -10, 0.01f);
    EXPECT_NEAR(turn(RIGHT, {5, 0}, 170), 10, 0.01f);
    EXPECT_NEAR(turn(TOP, {0, 5}, -80), -10, 0.01f);
}

TEST(Spinner, ALightBoardTurnsFurtherAndItsBubblesStayUpright) {
    Puzzle game({.board = Spinner(". . . . G mom B Y"), .queue = "R"});
    game.Shoot(80);
    game.Wait(2);
    EXPECT_EQ(game.Ctrl().grid->GetRemainCount(), 5);
    // Ten degrees, times 54 over the four bubbles that it had, but 11 at most.
    EXPECT_NEAR(BoardAngle(game), 110, 0.1f);
    EXPECT_NEAR(AngleBetween(0, game.Ctrl().grid->Get(10, 10)->Owner().Rotation()), 0, 1);
}

TEST(Spinner, AShotThatComesBackToTheBottomIsLost) {
    Puzzle game({.board = Spinner(". . . . . mom B"), .queue = "R"});
    const std::string before = game.Board();
    game.Shoot(100);
    EXPECT_EQ(game.Board(), before);
    // The lost shot still costs its move.
    EXPECT_EQ(game.Moves(), 19);
    EXPECT_EQ(BoardAngle(game), 0);
}

TEST(Spinner, TheLargestShapeLeavesTheWallsAloneAndRoomToShoot) {
    Puzzle game({.board = Spinner(Board(". . . . . mom", ". . . . . B", ". . . . . B", ". . . . . B", ". . . . . B",
                                        ". . . . . B", ". . . . . G")),
                 .queue = "R"});
    // A full circle swings the arm towards each wall in turn; if it were too long, some of the
    // seven bubbles would be gone afterwards.
    game.Ctrl().spinnerCenter->Tween().Rotation(360, 2).By().Ease(Ease::Linear);
    game.Wait(2.1f);
    EXPECT_EQ(game.Ctrl().grid->GetRemainCount(), 7);
    game.Shoot(80);
}

TEST(Spinner, PoppingTheLastColourSavesTheMotherDuck) {
    Puzzle game({.board = Spinner(". . . . lego mom R R"), .queue = "R", .moves = 1});
    // Grid cells lie four beyond the drawn column and row, so this is the free cell in the row
    // below the two reds.
    game.ShootAt({10, 11});
    EXPECT_EQ(game.Ctrl().State(), GAMESTATE::FINAL);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("ClearPopup"); }));
    EXPECT_EQ(game.Score(), 30 + 500 + 50);
    EXPECT_EQ(game.Ctrl().missionCtrl->count, 1);
    EXPECT_EQ(game.Board(), "");
}

// An arm of bricks that hangs down towards the lower right, longer than the board is wide.
const std::string kLongArm =
    Spinner(Board(". . . . . mom", ". . . . . lego", ". . . . . . lego", ". . . . . . lego", ". . . . . . . lego",
                  ". . . . . . . lego", ". . . . . . . . G", ". . . . . . . . B"));

TEST(Spinner, TheWallTakesWhatSwingsIntoItWithoutPointsAndCanEndTheLevel) {
    Puzzle game({.board = kLongArm});
    game.Wait(1);
    // Bricks are not colour bubbles, so just the G and the B at the tip count here.
    ASSERT_EQ(game.Ctrl().grid->GetRemainColorBubbleCount(), 2);

    game.Ctrl().spinnerCenter->Tween().Rotation(60, 1);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Ctrl().grid->GetRemainColorBubbleCount() == 0; }));
    game.Wait(0.5f);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("ClearPopup"); }));
}

}  // namespace
