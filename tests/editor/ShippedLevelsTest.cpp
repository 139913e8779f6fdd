/*
 * Opens each level of both shipped data sets in the editor, saves it untouched and compares the
 * file written with the one read before. The walk goes through the panel and its buttons, so
 * loading, the save rules and writing are covered together. A level must be read before its save,
 * because the save replaces the file that serves as the reference.
 */
#include <gtest/gtest.h>

#include "data/DataContainer.h"
#include "support/EditorGame.h"

namespace {

// Layers compare as vectors, so order matters: a save lists its cells by row and then by column,
// and the shipped side is sorted the same way first.
std::vector<Data::Bubble> RowByRow(std::vector<Data::Bubble> layer) {
    std::ranges::sort(layer, {}, [](const Data::Bubble& b) { return std::pair(b.y, b.x); });
    return layer;
}

// Loading a level and saving it again changes nothing but the first star score, which a save recomputes.
void ExpectSameLevel(const Data::Level& shipped, const Data::Level& saved, int number) {
    SCOPED_TRACE(testing::Message() << Root::GetPostfix() << " level " << number);
    EXPECT_EQ(saved.author, shipped.author);
    EXPECT_EQ(saved.index, number);
    EXPECT_EQ(saved.num, number - 1);
    EXPECT_EQ(saved.isSpinner, shipped.isSpinner);
    EXPECT_EQ(saved.rubberDuckCount, shipped.rubberDuckCount);
    EXPECT_EQ(saved.bubbles, RowByRow(shipped.bubbles));
    EXPECT_EQ(saved.covers, RowByRow(shipped.covers));
    EXPECT_EQ(saved.creators, RowByRow(shipped.creators));
    const Data::BoardCondition& was = shipped.boardCondition;
    const Data::BoardCondition& is = saved.boardCondition;
    EXPECT_EQ(is.color, was.color);
    EXPECT_EQ(is.startColor, was.startColor);
    EXPECT_EQ(is.moveCount, was.moveCount);
    // The sizes must match before the comparison below, which takes its length from the saved list
    // alone and would otherwise read past a shorter shipped one.
    ASSERT_EQ(is.starScore.size(), was.starScore.size());
    EXPECT_TRUE(std::equal(is.starScore.begin() + 1, is.starScore.end(), was.starScore.begin() + 1));
}

}  // namespace

TEST(EditorShippedLevels, OpenAndSaveWithoutLoss) {
    EditorGame game;
    for (const std::string set : {"tamskA", "MASTER"}) {
        if (Root::GetPostfix() != set) game.Click("btnDataSet");
        ASSERT_EQ(Root::GetPostfix(), set);
        ASSERT_EQ(game.Text("btnDataSet"), "DataSet : " + set);
        const int last = game.Editor().GetLastNumber();
        ASSERT_GT(last, 0);
        for (int number = 1; number <= last; ++number) {
            const Data::LevelPtr shipped = game.ReadLevel(number);
            ASSERT_TRUE(shipped);
            game.Panel().levelNumber = number;
            game.Click("btnLoad");
            ASSERT_EQ(game.Text("levelIndex"), std::to_string(number));
            game.Click("btnSave");
            ASSERT_EQ(game.AlertText(), "") << set << " level " << number;
            ExpectSameLevel(*shipped, *game.ReadLevel(number), number);
        }
    }
    // The button reads the data set alone, and numbers its levels for the play scene.
    game.Click("btnDataSet");
    // The loop ended on MASTER, so one more click leads back to tamskA. Level numbers count from 0
    // there, which puts the last one at one less than the number the panel shows.
    ASSERT_EQ(Root::GetPostfix(), "tamskA");
    EXPECT_EQ(Root::Data()->packages.back()->levels.back()->levelNumber, game.Editor().GetLastNumber() - 1);
    EXPECT_EQ(Root::Data()->currentLevel, game.Editor().level);
}
