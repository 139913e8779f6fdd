/*
 * Checks the conditions a designer sets for a level, first on a bare EditLevelConditions and then
 * through the fields of a running editor. The object holds the values and keeps the shape size in
 * range; EditorPanel's static functions turn colours and number lists into field text and back. In
 * the editor, clicks and typing change the object, and the fields show its values. The last test
 * leaves the editor and checks which levels the game then uses.
 */
#include <gtest/gtest.h>

#include "data/DataContainer.h"
#include "editor/panel/EditorPanel.h"
#include "support/EditorGame.h"
#include "ui/scene/Scene.h"

TEST(EditorConditions, BoundTheShapeSizes) {
    // Each row is a shape with its least and greatest size. CUSTOM and the end marker MAX_COUNT
    // have no range and give 0 for both.
    const std::tuple<BOARD_SHAPE, int, int> sizes[] = {
        {BOARD_SHAPE::CUSTOM, 0, 0},        {BOARD_SHAPE::HEXAGON, 2, 4},   {BOARD_SHAPE::TRIANGLE, 2, 3},
        {BOARD_SHAPE::STAR, 2, 3},          {BOARD_SHAPE::CIRCLE, 2, 4},    {BOARD_SHAPE::DIAMOND, 2, 3},
        {BOARD_SHAPE::PARALLELOGRAM, 2, 3}, {BOARD_SHAPE::RECTANGLE, 2, 4}, {BOARD_SHAPE::MAX_COUNT, 0, 0},
    };
    EditLevelConditions panel;
    for (const auto& [shape, least, most] : sizes) {
        EXPECT_EQ(EditLevelConditions::GetMinShapeSize(shape), least);
        EXPECT_EQ(EditLevelConditions::GetMaxShapeSize(shape), most);
        // The shape comes first because its range limits the size that follows; 9 and -1 lie
        // outside each range in the table.
        panel.SetShape(shape);
        panel.SetShapeSize(9);
        EXPECT_EQ(panel.shapeSize, most);
        panel.SetShapeSize(-1);
        EXPECT_EQ(panel.shapeSize, least);
    }
}

TEST(EditorConditions, InitResetsTheConditionsAndKeepsTheRest) {
    EditLevelConditions panel;
    EXPECT_TRUE(panel.fixedBubble.empty());
    // These first four values must survive Init. Those from move on go back to their defaults.
    panel.levelNumber = 7;
    panel.author = "mina";
    panel.isSpinner = true;
    panel.rubberDuckCount = 3;
    panel.move = 12;
    panel.color = {BubbleColor::Purple};
    panel.starCount = {1};
    panel.fixedBubble = {BubbleColor::Red};
    panel.clearType = EditClearType::CollectRubberDuck;
    panel.Init();
    EXPECT_EQ(panel.move, 40);
    EXPECT_EQ(panel.color, EditLevelConditions::kDefaultColors);
    // The length is restored too: one entry becomes three zeros.
    EXPECT_EQ(panel.starCount, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(panel.fixedBubble.empty());
    EXPECT_EQ(panel.clearType, EditClearType::AllBurst);
    EXPECT_EQ(std::tuple(panel.levelNumber, panel.author, panel.isSpinner, panel.rubberDuckCount),
              std::tuple(7, "mina", true, 3));
}

TEST(EditorConditions, ReadColoursAndNumbersAsTyped) {
    using Colors = std::vector<BubbleColor>;
    // Letters count in either case and need no separator.
    EXPECT_EQ(EditorPanel::ReadColors("RGbo"),
              (Colors{BubbleColor::Red, BubbleColor::Green, BubbleColor::Blue, BubbleColor::Orange}));
    // A run of digits is one value, so 99 does not become two nines. Having no letter, it is also
    // written back as a number.
    EXPECT_EQ(EditorPanel::ReadColors("Y 99 P"),
              (Colors{BubbleColor::Yellow, static_cast<BubbleColor>(99), BubbleColor::Purple}));
    EXPECT_EQ(EditorPanel::ColorsText({BubbleColor::Red, static_cast<BubbleColor>(99)}), "R 99");
    // Commas and spaces both separate, alone or together.
    EXPECT_EQ(EditorPanel::ReadNumbers("100, 2000 3000"), (std::vector<int>{100, 2000, 3000}));
    EXPECT_EQ(EditorPanel::NumbersText({}), "");
}

TEST(EditorConditions, ThePanelShowsTheLevelAndTakesEdits) {
    EditorGame game({LevelText({"R G"}, 1, "mina")}, false);
    EXPECT_EQ(game.Text("author"), "mina");
    EXPECT_EQ(game.Text("color"), "R G");
    EXPECT_EQ(game.Text("starCount"), "100 2000 3000");
    EXPECT_EQ(game.Text("clearType"), "AllBurst");

    game.Click("starCount");
    // Typing replaces the field's old text, 100 2000 3000, instead of adding to it.
    game.Type("5 6 7");
    game.Click("fixedBubble");
    game.Type("gr");
    // Each click steps to the next choice, and the second one from AllBurst lands on Spinner.
    game.Click("clearType");
    game.Click("clearType");
    game.Click("shape");
    game.Click("shapeSize");
    // HEXAGON allows sizes up to 4, so the 8 becomes 4 and the field shows the corrected value.
    // The shape therefore has to be chosen before the size.
    game.Type("8");
    game.Click("package");
    EXPECT_EQ(game.Panel().starCount, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(game.Panel().fixedBubble, (std::vector<BubbleColor>{BubbleColor::Green, BubbleColor::Red}));
    EXPECT_EQ(game.Panel().clearType, EditClearType::Spinner);
    EXPECT_EQ(game.Panel().shape, BOARD_SHAPE::HEXAGON);
    EXPECT_EQ(game.Panel().shapeSize, 4);
    EXPECT_EQ(game.Text("shapeSize"), "4");
    EXPECT_EQ(game.Panel().selectGeneratorPackageName, GENERATOR_PACKAGE_NAME::HEXA);
}

TEST(EditorConditions, LeavingForTheMapRestoresTheGamesLevels) {
    EditorGame game;
    game.Click("btnDataSet");
    ASSERT_EQ(Root::GetPostfix(), "MASTER");
    // Holding the edited tree keeps its address from being reused, so the comparison after the
    // exit really tells two trees apart.
    const auto edited = Root::Data();
    // Called once more after the scene change, so the panel has to outlive the editor's scene.
    EditLevelConditions& panel = game.Panel();
    // The back key counts once a second at most.
    game.Wait(1.1f);
    game.Back();
    ASSERT_EQ(game.AlertText(), "경고|정말로 나가겠습니까?");
    game.Answer(true);
    ASSERT_TRUE(game.WaitUntil([] { return Scene::CurrentScene()->Name() == "LevelScene"; }));
    EXPECT_EQ(Root::GetPostfix(), "tamskA");
    EXPECT_NE(Root::Data(), edited);
    // The current level must belong to the new tree; one left over from the edited tree would fail
    // here.
    EXPECT_EQ(Root::Data()->currentLevel, Root::Data()->packages.front()->levels.front());
    // Nobody listens to the panel now.
    panel.New();
    // In the editor, New adds a level file. Here the call must end without one.
    EXPECT_FALSE(std::filesystem::exists(game.LevelFile(11)));
}
