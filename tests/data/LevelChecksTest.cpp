/*
 * Applies one change at a time to a small sound level and compares the messages that
 * FindLevelFaults returns. Changes are stored as functions, which lets both tests run through a
 * table of cases on a fresh level each. Sound changes must leave the list empty, and each broken
 * one must give exactly one message, so a case has to avoid causing a second fault on the side.
 */
#include <gmock/gmock.h>

#include <functional>

#include "board/bubble/BubbleType.h"
#include "data/levels/LevelChecks.h"

namespace {

using enum BubbleType;
using Change = std::function<void(Data::Level&)>;

Data::Bubble At(int x, int y, int color = 0, BubbleType type = Normal) {
    // The type travels in the bubble's fourth field as a number code, not as the enum value.
    return {x, y, color, TypeCode(type)};
}

Change Adding(Data::Bubble bubble) {
    // The bubble is captured by copy because the returned function outlives the parameter.
    return [=](Data::Level& level) { level.bubbles.push_back(bubble); };
}

// A column of three from the ceiling, red but for its green top.
std::vector<std::string> FaultsAfter(const Change& change) {
    Data::Level level;
    // Rows are staggered: (6,2) touches (5,1) and hangs from it, while (4,2) would touch nothing
    // and float.
    level.bubbles = {At(5, 0, 1), At(5, 1), At(6, 2)};
    // Start colour 1 is both in the colour list and on the board, and the star scores rise
    // strictly; listing colour 5 without any bubble of it is no fault.
    level.boardCondition = {.color = {0, 1, 5}, .startColor = {1}, .starScore = {10, 20, 30}};
    change(level);
    return FindLevelFaults(level);
}

// An arm from the centre straight to the left, ending `length` cells out.
Change Spinning(int length) {
    return [=](Data::Level& level) {
        level.isSpinner = true;
        level.bubbles = {At(5, 6, 0, Spinner)};
        // Counting starts beside the centre at x 5: length 4 ends at (1,6), which is allowed, and
        // length 5 reaches (0,6). Colour 1 keeps the start colour on the board.
        for (int i = 1; i <= length; ++i) level.bubbles.push_back(At(5 - i, 6, 1));
    };
}

TEST(LevelChecks, CloudsRopesAndTheSpinnerHoldBubblesUp) {
    // None of these bubbles hangs from the ceiling: the arm holds on to the spinner, (2,6) to the
    // cloud beside it, and (1,5) to its rope.
    const Change sound[] = {
        Spinning(4),
        [](auto& level) { level.bubbles.insert(level.bubbles.end(), {At(1, 5, 0, Cloud), At(2, 6)}); },
        [](auto& level) { level.bubbles.push_back(At(1, 5)), level.covers = {At(1, 5, 0, Rope)}; },
    };
    for (const Change& change : sound) EXPECT_THAT(FaultsAfter(change), testing::IsEmpty());
}

TEST(LevelChecks, NameEachFault) {
    // Several cases change a second value to keep to one fault. The orange duck also sets the duck
    // goal to 1, and the lone Lego clears the start colours. The cloud in row 10 moves the lowest
    // rows away from colour 1, which occurs only in row 0. A centre moved to x 3 still touches the
    // arm at x 4, so nothing floats.
    const std::pair<Change, const char*> cases[] = {
        {Adding(At(4, 2)), "(4,2) floats"},
        {Adding(At(10, 1)), "(10,1) is off the board"},
        {Adding(At(5, 1)), "a second bubble at (5,1)"},
        {Adding(At(4, 0, 0, Rocket)), "cannot have type 12"},
        {Adding(At(4, 0, 0, Honey)), "cannot have type 13"},
        {Adding(At(4, 0, 21)), "(4,0) is not in the colour list"},
        {Adding(At(4, 0, 0, RubberDuck)), "the goal is 0 ducks but the board has 1"},
        {Adding(At(4, 0, 0, Spinner)), "only a spinner level"},
        {[](auto& level) { level.bubbles[1] = At(5, 1, 99, RubberDuck), level.rubberDuckCount = 1; }, "can be orange"},
        {[](auto& level) { level.bubbles = {At(0, 0, 0, Lego)}, level.boardCondition.startColor = {}; }, "no bubble"},
        {[](auto& level) { level.bubbles.push_back(At(0, 10, 0, Cloud)); }, "start colour 1 is not in the lowest"},
        {[](auto& level) { level.covers = {At(0, 0, 0, Leaves)}; }, "has no bubble under it"},
        {[](auto& level) { level.boardCondition.moveCount = 0; }, "no moves"},
        {[](auto& level) { level.boardCondition.color.push_back(1); }, "listed twice"},
        {[](auto& level) { level.boardCondition.starScore = {10, 20, 20}; }, "star scores"},
        {[](auto& level) { level.boardCondition.starScore = {}; }, "star scores"},
        {Spinning(5), "(0,6) is too far"},
        {[](auto& level) { Spinning(1)(level), level.bubbles[0].x = 3; }, "centre at (5,6)"},
    };
    for (const auto& [change, fault] : cases) {
        // ElementsAre with one matcher also demands that the list has just one entry.
        EXPECT_THAT(FaultsAfter(change), testing::ElementsAre(testing::HasSubstr(fault)));
    }
}

}  // namespace
