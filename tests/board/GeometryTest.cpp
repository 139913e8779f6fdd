/*
 * Checks the arithmetic on cells and the conversion between cells and world positions with plain
 * calls, without a game or a board. Rows are staggered: odd rows sit half a cell to the right,
 * which shapes the conversions and the neighbour lists alike.
 */
#include "BoardFixture.h"

TEST(Point, ClampsMeasuresAndPoints) {
    using enum Point::CardinalDirection;
    EXPECT_EQ(Point(12, -3, 0, 10), Point(10, 0));
    EXPECT_EQ(Point(3, 7).ToString(), "[3,7]");
    EXPECT_EQ(Point(3, 7).GetHashCode(), 4);
    EXPECT_TRUE(Point(3, 7).Adjacent({3, 8}));
    EXPECT_FALSE(Point(3, 7).Adjacent({4, 8}));
    // The direction tells where the point lies as seen from the argument, with y growing
    // downwards: [9,1] is right of and above [5,5].
    EXPECT_EQ(Point(9, 1).DirectionTo({5, 5}), NE);
    EXPECT_EQ(Point(5, 9).DirectionTo({5, 5}), S);
    EXPECT_EQ(Point(5, 5).DirectionTo({5, 5}), None);
}

TEST(Coordinate, ConvertsBothWays) {
    EXPECT_EQ(Coordinate::PuzzleToWorld(0, 0), Vec3(-5, 0, 0));
    EXPECT_EQ(Coordinate::PuzzleToWorld(9, 1), Vec3(4.5f, -0.866f, 0));
    // Row -1 is included because the half-cell shift must also hold for a negative odd row.
    for (int y = -1; y < 40; ++y) {
        for (int x = 0; x < Coordinate::gridWidth; ++x) {
            EXPECT_EQ(Coordinate::WorldToPuzzle(Coordinate::PuzzleToWorld(x, y)), Point(x, y));
        }
    }
}

TEST(Coordinate, GivesHalfWayPositionsToTheEvenColumn) {
    // Columns 5 and 6 lie at x 0 and 1, so 0.5 is a tie and goes to 6.
    EXPECT_EQ(Coordinate::WorldToPuzzle({0.5f, 0, 0}), Point(6, 0));
    EXPECT_EQ(Coordinate::WorldToPuzzle({-0.5f, 0, 0}), Point(4, 0));
    EXPECT_EQ(Coordinate::WorldToPuzzle({0, -0.866f, 0}), Point(4, 1));
}

TEST(Coordinate, ListsNeighboursAndRingsInOrder) {
    EXPECT_EQ(Coordinate::GetNeighborPoints(0, 0), (Cells{{1, 0}, {0, 1}}));
    EXPECT_EQ(Coordinate::GetNeighborPoints(10, 0), (Cells{{9, 0}, {9, 1}}));
    // The order is left, right, the two below, the two above.
    EXPECT_EQ(Coordinate::GetNeighborPoints(4, 2), (Cells{{3, 2}, {5, 2}, {3, 3}, {4, 3}, {3, 1}, {4, 1}}));
    EXPECT_EQ(Coordinate::GetNeighborPoints(9, 1), (Cells{{8, 1}, {10, 1}, {9, 2}, {10, 2}, {9, 0}, {10, 0}}));

    EXPECT_FALSE(BubbleGrid::ContainPoint(Coordinate::GetNeighbor2Points({5, 6}, 1), {5, 6}));
    const Cells twoRings = Coordinate::GetNeighbor2Points({5, 6}, 2);
    // Two rings hold 1 + 6 + 12 cells, the centre included; a single ring leaves it out.
    ASSERT_EQ(twoRings.size(), 19u);
    EXPECT_EQ(twoRings[7], Point(5, 6));
    EXPECT_EQ(Coordinate::GetNeighbor2Points({5, 6}, 3).size(), 37u);
}

TEST(Coordinate, AnswersOnlyWithinTheSegments) {
    EXPECT_FLOAT_EQ(Coordinate::GetDistancePointToLine({1, 2}, {0, 0}, {4, 0}), 2);
    // 999 means that the point lies beyond the end of the segment.
    EXPECT_EQ(Coordinate::GetDistancePointToLine({4.01f, 0}, {0, 0}, {4, 0}), 999);

    EXPECT_EQ(Coordinate::GetIntersectPoint({0, 0}, {4, 4}, {1, -5}, {1, 5}), Vec3(1, 1, 0));
    EXPECT_EQ(Coordinate::GetIntersectPoint({0, 0}, {4, 4}, {5, -9}, {5, 9}), Vec3(0));
    EXPECT_EQ(Coordinate::GetIntersectPoint({0, 0}, {4, 4}, {1, 2}, {1, 5}), Vec3(0));
    EXPECT_EQ(Coordinate::GetIntersectPoint({0, 1}, {4, 1}, {0, 2}, {4, 2}), Vec3(0));
    // A shared end point does not count as a crossing, so the answer is the zero vector here too.
    EXPECT_EQ(Coordinate::GetIntersectPoint({1, 1}, {4, 1}, {1, 1}, {1, 5}), Vec3(0));
}
