/*
 * Tests the editor's work on level files: saving, loading, adding, inserting, deleting, swapping,
 * copying and stepping through them. An action takes its number from the panel, works on the file
 * of that number in the level folder, and brings the board up to date. A question or an error
 * comes up as an alert, which the test answers before it goes on. Outcomes are mostly judged by
 * reading the files again, so they do not depend on what the editor remembers. The first test
 * takes one level all the way from painting through play and back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataContainer.h"
#include "engine/storage/Files.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "support/EditorGame.h"
#include "support/StandIns.h"
#include "ui/scene/Scene.h"

namespace fs = std::filesystem;

namespace {

// Levels whose only bubble tells them apart: level n has n bubbles in row 0, with the author "n".
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> texts;
    // Levels count from 1 like their files. In the file, `index` is n too, while `num` counts from
    // 0.
    for (int n = 1; n <= count; ++n)
        texts.push_back(LevelText({std::string(static_cast<std::size_t>(n), 'R')}, n, std::to_string(n)));
    return texts;
}

// Lists who sits in files 1 to count, with "-" for a file that cannot be read. As the author is
// the original number, the list shows where each level went; asking for one file too many shows
// that none is left at the end.
std::vector<std::string> Authors(const EditorGame& game, int count) {
    std::vector<std::string> authors;
    for (int n = 1; n <= count; ++n) {
        const Data::LevelPtr level = game.ReadLevel(n);
        authors.push_back(level ? level->author : "-");
    }
    return authors;
}

// Sets the number on the panel directly and loads it, so panel and board agree before the action
// under test.
void Open(EditorGame& game, int number) {
    game.Panel().levelNumber = number;
    game.Click("btnLoad");
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(EditorFiles, PaintsSavesReloadsAndTestPlaysALevel) {
    EditorGame game({LevelText({"G G"}, 1)}, false);
    game.Click("btnClear");
    game.Click("OnClickRed");
    for (int x = 0; x < 3; ++x) game.Paint({x, 0});
    game.Click("OnClickBlue");
    game.Paint({0, 1});
    game.Click("color");
    game.Type("RB");
    game.Click("move");
    game.Type("25");
    game.Click("btnSave");
    // No alert means the save reported no error.
    ASSERT_EQ(game.AlertText(), "");

    const Data::LevelPtr saved = game.ReadLevel(1);
    ASSERT_TRUE(saved);
    // Records come out row by row, not in the order of painting, each as x, y, c, t.
    EXPECT_EQ(saved->bubbles, (std::vector<Data::Bubble>{{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {0, 1, 2, 0}}));
    EXPECT_EQ(saved->boardCondition.color, (std::vector<int>{0, 2}));
    EXPECT_EQ(saved->boardCondition.moveCount, 25);
    EXPECT_EQ(saved->index, 1);
    EXPECT_EQ(saved->num, 0);

    const std::string board = game.Layer();
    // Clearing empties the board but not the file, so loading must bring back the same picture.
    game.Click("btnClear");
    EXPECT_EQ(game.Layer(), "");
    game.Click("btnLoad");
    EXPECT_EQ(game.Layer(), board);

    game.Click("btnPlay");
    // The scene change brings the player an interstitial, and the designer too.
    CloseInterstitial(game);
    ASSERT_TRUE(game.WaitUntil([] { return Scene::CurrentScene()->Name() == "PlayScene" && Coordinate::Running(); }));
    game.WaitForTurn();
    // Test play runs on the level as it was just saved, with the 25 moves typed above.
    EXPECT_EQ(Root::Data()->currentLevel->bubbles, saved->bubbles);
    EXPECT_EQ(game.Moves(), 25);
    // One shot decides the level: the red joins the three in row 0, and once they burst the blue
    // has nothing left to hang from.
    game.ShootAt({1, 1}, "R");
    ASSERT_TRUE(game.IsDecided()) << game.Board();
    ASSERT_TRUE(game.WaitUntil([] { return Scene::IsPopupOpen("ClearPopup"); }));
    game.Tap("ClearPopup/btnNext");
    // An ad may or may not come on the way back. Wait for either, close the ad if it is there, and
    // then wait for the editor itself.
    ASSERT_TRUE(game.WaitUntil([&] { return EditSceneHandler::Current() || game.Shows("TestAd/btnClose"); }));
    if (game.Shows("TestAd/btnClose")) CloseInterstitial(game);
    ASSERT_TRUE(game.WaitUntil([] { return EditSceneHandler::Current() != nullptr; }));
    game.Step(30);
    EXPECT_EQ(game.Layer(), board);
    EXPECT_EQ(game.Text("levelIndex"), "1");
}

TEST(EditorFiles, NewMakesAMissingFolderAndAppends) {
    EditorGame game({}, false);
    fs::remove_all(game.LevelFolder());
    // The first New has to create the folder and file 1, the second appends 2. Both levels start
    // with no bubbles and the default of 40 moves.
    game.Click("btnNew");
    game.Click("btnNew");
    EXPECT_EQ(game.Numbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(game.Panel().levelNumber, 2);
    EXPECT_TRUE(game.ReadLevel(2)->bubbles.empty());
    EXPECT_EQ(game.ReadLevel(2)->boardCondition.moveCount, 40);
}

TEST(EditorFiles, InsertMovesTheLaterLevelsUp) {
    EditorGame game(Numbered(5), false);
    Open(game, 3);
    game.Click("btnAdd");
    // The new level keeps the panel's author.
    EXPECT_EQ(Authors(game, 7), (Strings{"1", "2", "3", "3", "4", "5", "-"}));
    // Files 3 and 4 now name the same author; the empty board marks the new one.
    EXPECT_TRUE(game.ReadLevel(3)->bubbles.empty());
    EXPECT_EQ(game.Numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The packer renumbers `num`; the editor leaves it.
    EXPECT_EQ(game.ReadLevel(6)->num, 4);
    EXPECT_EQ(game.Panel().levelNumber, 3);
}

TEST(EditorFiles, DeleteMovesTheLaterLevelsDownOnlyForAnExistingLevel) {
    EditorGame game(Numbered(4), false);
    // Below the first level, just past the last, and far past it. Even a confirmed delete must
    // leave the files alone.
    for (const int outside : {0, 5, 9}) {
        game.Panel().levelNumber = outside;
        game.Click("btnDelete");
        game.Answer(true);
        EXPECT_EQ(Authors(game, 5), (Strings{"1", "2", "3", "4", "-"})) << outside;
    }
    Open(game, 2);
    game.Click("btnDelete");
    game.Answer(false);
    EXPECT_EQ(Authors(game, 5), (Strings{"1", "2", "3", "4", "-"}));
    game.Click("btnDelete");
    game.Answer(true);
    EXPECT_EQ(Authors(game, 5), (Strings{"1", "3", "4", "-", "-"}));
    // Moving a file down does not rewrite its `index`: file 2 is the old level 3 and still says
    // so.
    EXPECT_EQ(game.ReadLevel(2)->index, 3);
    // The board shows the level that moved into the deleted one's place.
    EXPECT_EQ(game.EditBoard().GetBubbles().size(), 3);
}

TEST(EditorFiles, SwapAndCopyRewriteBothFilesWhole) {
    EditorGame game(Numbered(5), false);
    Open(game, 2);
    game.Click("otherLevel");
    game.Type("5");
    game.Click("btnSwap");
    EXPECT_EQ(Authors(game, 5), (Strings{"1", "5", "3", "4", "2"}));
    // A swap sets `num` to suit the new file, 5 - 1 = 4 and 2 - 1 = 1, while `index` travels with
    // the content.
    EXPECT_EQ(game.ReadLevel(5)->num, 4);
    EXPECT_EQ(game.ReadLevel(2)->num, 1);
    EXPECT_EQ(game.ReadLevel(2)->index, 5);
    // Five entries, as before: no helper file may stay behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.LevelFolder()), fs::directory_iterator()), 5);
    EXPECT_EQ(game.EditBoard().GetBubbles().size(), 5);

    Open(game, 1);
    // otherLevel still holds 5, so file 5, by now the old level 2, is copied over file 1. Unlike
    // the swap, this asks first.
    game.Click("btnCopy");
    game.Answer(true);
    EXPECT_EQ(Authors(game, 5), (Strings{"2", "5", "3", "4", "2"}));
    EXPECT_EQ(game.ReadLevel(1)->num, 0);
    EXPECT_EQ(game.ReadLevel(1)->index, 2);
    EXPECT_EQ(game.EditBoard().GetBubbles().size(), 2);
}

TEST(EditorFiles, RefusesWhatIsMissingOrDoesNotAddUp) {
    EditorGame game(Numbered(2), false);
    const std::string folder = game.LevelFolder().string() + "/";
    Open(game, 1);
    game.Click("otherLevel");
    game.Type("7");
    game.Click("btnSwap");
    EXPECT_EQ(game.AlertText(), "Error|" + folder + "7.txt 파일이 존재하지 않습니다.");
    game.Answer(true);
    game.Click("btnCopy");
    // This confirms the copy; only then is the file looked for. The next answer closes the error.
    game.Answer(true);
    EXPECT_EQ(game.AlertText(), "Error|" + folder + "7.txt 파일이 존재하지 않습니다.");
    game.Answer(true);

    // Any text file counts, so there are three while the last level is 2. New and Add refuse at
    // once on that mismatch, Delete only after its question.
    ASSERT_TRUE(engine::WriteFile(game.LevelFolder() / "notes.txt", "three text files, last number 2"));
    for (const char* button : {"btnNew", "btnAdd"}) {
        game.Click(button);
        EXPECT_EQ(game.AlertText(), "Error|경로 (" + folder + ")에 파일 개수와 마지막 레벨이 일치하지 않습니다.");
        game.Answer(true);
    }
    game.Click("btnDelete");
    game.Answer(true);
    EXPECT_NE(game.AlertText(), "");
    game.Answer(true);
    EXPECT_EQ(Authors(game, 3), (Strings{"1", "2", "-"}));
}

TEST(EditorFiles, KeepsTheBoardWhenAFileCannotBeUsed) {
    // File 2 breaks off in the middle of its JSON.
    EditorGame game({LevelText({"R R"}, 1), R"({"bubbles": [{"x": 1, "y": )", LevelText({"G"}, 3)}, false);
    // Row 1 is odd and has columns 0 to 9, so x 10 is just outside; in an even row it would be the
    // last cell.
    ASSERT_TRUE(engine::WriteFile(game.LevelFile(3), R"({"bubbles":[{"x":10,"y":1,"c":0,"t":0}]})"));
    const std::string board = game.Layer();
    game.Click("btnRight");
    // Only the start is compared, as details may follow it.
    EXPECT_TRUE(
        game.AlertText().starts_with("Error|" + game.LevelFolder().string() + "/2.txt 파일을 읽을 수 없습니다."))
        << game.AlertText();
    game.Answer(true);
    // The step counts only once the level has loaded, so the panel stays on 1 with the old board.
    EXPECT_EQ(game.Panel().levelNumber, 1);
    EXPECT_EQ(game.Layer(), board);
    Open(game, 3);
    EXPECT_EQ(game.AlertText(),
              "Error|" + game.LevelFolder().string() + "/3.txt 파일의 bubble (10, 1) 칸이 보드 밖에 있습니다.");
    game.Answer(true);
    EXPECT_EQ(game.Layer(), board);
    // Open left the panel on 3; the step right has to start from 1 again.
    game.Panel().levelNumber = 1;
    game.Click("btnRight");
    EXPECT_EQ(game.Panel().levelNumber, 1);
    game.Answer(true);
    EXPECT_EQ(game.Layer(), board);
}

TEST(EditorFiles, ReportsAFailedWrite) {
    EditorGame game(Numbered(1), false);
    // A directory with something in it takes the name of the file, so neither writing nor
    // replacing it can succeed.
    fs::create_directories(game.LevelFolder() / "2.txt" / "in the way");
    game.Click("levelNumber");
    game.Type("2");
    game.Click("btnSave");
    EXPECT_EQ(game.AlertText(), "Error|" + game.LevelFolder().string() + "/2.txt 파일을 쓸 수 없습니다.");
    game.Answer(true);
    game.ExpectLog("cannot write");
}

TEST(EditorFiles, MovesBetweenExistingLevelsOnly) {
    EditorGame game(Numbered(2), false);
    game.Click("btnLeft");
    EXPECT_EQ(game.Panel().levelNumber, 1);
    game.Click("btnRight");
    EXPECT_EQ(game.Panel().levelNumber, 2);
    EXPECT_EQ(game.EditBoard().GetBubbles().size(), 2);
    // Level 2 is the last, so the step changes nothing, like the one to the left of level 1.
    game.Click("btnRight");
    EXPECT_EQ(game.Panel().levelNumber, 2);

    // There is no level 0, so it can be neither played nor saved.
    game.Panel().levelNumber = 0;
    game.Click("btnPlay");
    // Long enough for a wrongly started scene change to show.
    game.Step(60);
    game.Click("btnSave");
    EXPECT_EQ(Scene::CurrentScene()->Name(), "EditScene");
    EXPECT_FALSE(fs::exists(game.LevelFile(0)));
}
