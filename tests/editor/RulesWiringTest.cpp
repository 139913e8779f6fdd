// The scene's buttons and saves, through the editor's rules: what reaches the designer, and what is written.
#include <gtest/gtest.h>

#include "board/bubble/BubbleHandler.h"
#include "engine/storage/Files.h"
#include "support/EditorGame.h"

namespace fs = std::filesystem;

// The board holds Red and Yellow while the setting becomes RR, so one save meets two faults: a
// colour listed twice and Yellow not listed. The file is compared as raw text before and after,
// and the first star becomes 30 for the three bubbles although nothing was written.
TEST(EditorRules, ARefusedSaveWritesNothingAndStillRecomputesTheFirstStar) {
    EditorGame game({LevelText({"R R Y"}, 1)}, false);
    const std::optional<std::string> before = engine::ReadFile(game.LevelFile(1));
    game.Click("color");
    game.Type("RR");
    game.Click("btnSave");
    EXPECT_EQ(game.AlertText(), "컬러 중복|설정에 컬러값 중복.");
    game.Answer(true);
    // The alerts queue, each after the one before.
    EXPECT_EQ(game.AlertText(), "존재하지 않음|보드에 Yellow 컬러가 존재.");
    // Five answers at most, so an alert that kept coming back would fail the next check instead of
    // hanging the test.
    for (int shown = 0; shown < 5 && !game.AlertText().empty(); ++shown) game.Answer(true);
    EXPECT_EQ(game.AlertText(), "");
    EXPECT_EQ(engine::ReadFile(game.LevelFile(1)), before);
    EXPECT_EQ(game.Panel().starCount, (std::vector<int>{30, 2000, 3000}));

    // Play saves first, and so does not start either.
    game.Click("btnPlay");
    EXPECT_NE(game.AlertText(), "");
    EXPECT_EQ(game.Editor().levelIndex->Text(), "1");
}

TEST(EditorRules, TheDuckNeedsItsGoalAndAColourThatIsNotOrange) {
    EditorGame game({LevelText({"R"}, 1)}, false);
    // The level was read without a duck goal, so the brush must refuse and keep type 0. The 19
    // characters of the title and the bar after it make up the 20 that are compared.
    game.Click("OnClickRubberDuck");
    EXPECT_EQ(game.AlertText().substr(0, 20), "Collect Rubber Duck|");
    game.Answer(true);
    EXPECT_EQ(game.EditBoard().currentBubble.t, 0);

    // One click moves the goal on to collecting ducks, so the next refusal can only be about the
    // colour.
    game.Click("clearType");
    game.Click("OnClickOrange");
    game.Click("OnClickRubberDuck");
    EXPECT_EQ(game.AlertText(), "RubberDuck Color 오류|오렌지 칼라는 쓸 수 없습니다.");
    game.Answer(true);
    game.Click("OnClickBlue");
    game.Click("OnClickRubberDuck");
    EXPECT_EQ(game.EditBoard().currentBubble, (Data::Bubble{.c = 2, .t = 1000}));
    EXPECT_EQ(game.Editor().currentBubble->Type(), BubbleType::RubberDuck);
    game.Paint({1, 0});
    game.Click("rubberDuckCount");
    game.Type("1");
    // RB lists the Red bubble of the level and the Blue duck, whose colour counts as a board
    // colour as well. With the goal at 1 for the one duck painted, the save has nothing left to
    // refuse.
    game.Click("color");
    game.Type("RB");
    game.Click("btnSave");
    EXPECT_EQ(game.AlertText(), "");
    EXPECT_EQ(game.ReadLevel(1)->rubberDuckCount, 1);
}

TEST(EditorRules, DrawsGeneratedLevelsOnlyOnceTheyAreMade) {
    EditorGame game({LevelText({"R"}, 1)}, false);
    game.Click("btnGetRandomGeneratorLevel");
    EXPECT_EQ(game.AlertText(), "Generator 레벨이 없습니다.|Generator 버튼부터 누르세요.");
    game.Answer(true);
    // The refused draw leaves the board as it was loaded: one Red bubble at 0,0.
    EXPECT_EQ(game.Layer(), "0,0:0/0");

    game.Click("btnGenerator");
    EXPECT_EQ(game.AlertText(), "경고|패턴별 패키지를 다시 생성할까요?");
    game.Answer(true);
    EXPECT_TRUE(fs::exists(game.Path() / "Data/text/generator_quad_ver_package.txt"));
    game.Click("btnGetRandomGeneratorLevel");
    EXPECT_EQ(game.AlertText(), "");
    const std::vector<Data::Bubble> drawn = game.EditBoard().GetBubbles();
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(std::ranges::all_of(drawn, [](const Data::Bubble& b) { return b.c == 99 && b.t == 0; }));
    EXPECT_EQ(game.Panel().starCount, (std::vector<int>{2000, 4000, 6000}));

    game.Click("btnRandomGenerator");
    EXPECT_FALSE(game.EditBoard().GetBubbles().empty());
    // Nothing is saved until the designer saves.
    EXPECT_EQ(game.ReadLevel(1)->bubbles.size(), 1);
}

TEST(EditorRules, TheReportAndTheStarCheckGoToTheirFiles) {
    EditorGame game;
    game.Click("btnMakeLevelInfo");
    EXPECT_EQ(game.AlertText(), "확인|Build/UpdateBinary후 사용이 맞습니까?");
    // The report is already on disk while the question is still open, so the file is checked
    // before the answer is given.
    const fs::path report = game.folder / "LevelInfo/LevelInfotamskA.csv";
    ASSERT_TRUE(fs::exists(report));
    EXPECT_TRUE(engine::ReadFile(report)->starts_with("Episode Num,Level Num,mode,move,color,bubble,bubble row,"));
    game.Answer(false);

    game.Click("btnStarCheck");
    EXPECT_EQ(game.Logged("NotValid Level : "), 1);
}
