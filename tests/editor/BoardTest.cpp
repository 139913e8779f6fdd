/*
 * Drives the level editor's board as a designer would, with brush buttons, presses on cells and
 * held keys. A level text goes in through EditorGame, and the result is read from the bubble,
 * cover and creator layers or as the records the board would save. Layer() prints a cell as
 * x,y:t/c, so 0,0:0/1 is t 0 and c 1, a green bubble in the corner. The chosen brush and a held
 * key stay in force until changed or released, so the order of steps matters.
 */
#include <gtest/gtest.h>

#include "board/bubble/BubbleHandler.h"
#include "core/pool/TWPool.h"
#include "support/EditorGame.h"

namespace {

using Layer = EditCtrl::Layer;

// Two levels of one row each, so that the board starts with one red bubble in the corner.
EditorGame Editor() {
    return EditorGame({LevelText({"R"}, 1), LevelText({"G"}, 2)}, false);
}

}  // namespace

TEST(EditorBoard, PaintsTwoColoursOverOneAndNeverReplacesABubble) {
    EditorGame game = Editor();
    game.Click("OnClickBlue");
    game.Paint({0, 0});
    game.Paint({1, 0});
    // Blue is 2 and red is 0. Painted over the red bubble, blue joins it in a single c of 20,
    // while the empty cell beside it simply gets 2.
    EXPECT_EQ(game.Layer(), "0,0:0/20 1,0:0/2");

    // A cell with two colours takes no third, and the random brush does not mix with a single
    // colour either.
    game.Click("OnClickRed");
    game.Paint({0, 0});
    game.Click("OnClickRamdomColor");
    game.Paint({1, 0});
    // Honey goes to the cover layer, so it is accepted on a cell whose bubble could not be
    // changed.
    game.Click("OnClickHoney");
    game.Paint({1, 0});
    EXPECT_EQ(game.Layer(), "0,0:0/20 1,0:0/2");
    EXPECT_EQ(game.Layer(Layer::Cover), "1,0:13/99");

    // Erasing takes the cover first and leaves the bubble under it.
    game.Erase({1, 0});
    EXPECT_EQ(game.Layer(Layer::Cover), "");
    EXPECT_EQ(game.Layer(), "0,0:0/20 1,0:0/2");
}

TEST(EditorBoard, HeldKeysWidenPaintingToEmptyCellsOnly) {
    EditorGame game = Editor();
    game.Click("OnClickGreen");
    // Q fills the whole row. Odd rows have 10 cells and even rows 11, hence the two sums below.
    game.Paint({4, 1}, {Key::Q});
    EXPECT_EQ(game.EditBoard().GetBubbles().size(), 1 + 10);
    game.Paint({3, 2}, {Key::Q});
    EXPECT_EQ(game.EditBoard().GetBubbles().size(), 1 + 10 + 11);
    EXPECT_EQ(game.EditBoard().At(Layer::Bubble, {0, 0})->bubbleInfo->c, 0);

    game.Click("OnClickYellow");
    // W paints the cells around the pressed one and leaves that cell itself empty.
    game.Paint({5, 4}, {Key::W});
    EXPECT_EQ(game.Layer().find("5,4:"), std::string::npos);
    EXPECT_NE(game.Layer().find("4,4:0/3 6,4:0/3"), std::string::npos);
    // Erasing with the same key held takes back what it painted. The count at the end is therefore
    // the one from before W and E.
    game.Erase({5, 4}, {Key::W});
    game.Paint({5, 6}, {Key::E});
    EXPECT_NE(game.Layer().find("5,5:0/3"), std::string::npos);
    EXPECT_NE(game.Layer().find("4,7:0/3"), std::string::npos);
    game.Erase({5, 6}, {Key::E});
    EXPECT_EQ(game.EditBoard().GetBubbles().size(), 1 + 10 + 11);
}

TEST(EditorBoard, KeepsCoversAndCreatorsOnlyOverBubbles) {
    EditorGame game = Editor();
    game.Click("OnClickBee");
    game.Paint({0, 0});
    // No bubble lies here. The layer still shows the creator, but GetCreators, which yields the
    // level's records, drops it.
    game.Paint({3, 3});
    EXPECT_EQ(game.Layer(Layer::Creator), "0,0:26/0 3,3:26/0");
    ASSERT_EQ(game.EditBoard().GetCreators().size(), 1);
    // A record lists x, y, c, t, while Layer() prints t before c; 26 is the t in both.
    EXPECT_EQ(game.EditBoard().GetCreators()[0], (Data::Bubble{0, 0, 0, 26}));
}

TEST(EditorBoard, InsertsAndRemovesTwoRowsAsTheyAre) {
    EditorGame game = Editor();
    game.Click("OnClickPurple");
    game.Paint({2, 5});
    game.Click("OnClickLeaves");
    game.Paint({2, 5});
    game.Click("OnClickGreen");
    // Close enough to the bottom that a shift by two rows pushes it off the board. Removing the
    // rows later does not bring it back, which is why the last check differs from `before`.
    game.Paint({1, 98});
    const std::string before = game.Layer();

    // Held on one cell for several frames, and with Q held, it still moves the board by two rows once.
    game.HoldKey(Key::X, true);
    game.HoldKey(Key::Q, true);
    // Rows from the pressed one on move down, so 5 becomes 7 and row 0 stays; the column does not
    // matter. A step of two keeps rows odd or even, and with that their width.
    game.Press(game.CellPoint({6, 5}));
    game.Step(5);
    game.Release();
    game.HoldKey(Key::Q, false);
    EXPECT_EQ(game.Layer(), "0,0:0/0 2,7:0/4");
    EXPECT_EQ(game.Layer(Layer::Cover), "2,7:19/0");
    // The record inside the view must move along with its cell, or the two would disagree about
    // the row.
    EXPECT_EQ(game.EditBoard().At(Layer::Bubble, {2, 7})->bubbleInfo->y, 7);
    // Holding X borrows the press but leaves the green brush as it was.
    EXPECT_EQ(game.EditBoard().currentBubble, (Data::Bubble{.c = 1, .t = 0}));

    // X is still held, so this takes out rows 5 and 6, and row 7 comes back to 5.
    game.Erase({0, 5});
    game.HoldKey(Key::X, false);
    EXPECT_EQ(game.Layer(), "0,0:0/0 2,5:0/4");
    EXPECT_EQ(game.Layer(Layer::Cover), "2,5:19/0");
    EXPECT_NE(before, game.Layer());
}

TEST(EditorBoard, IgnoresPressesOnThePanelAndKeysTypedIntoAField) {
    EditorGame game = Editor();
    // The palette lies over the lower rows of the board.
    const Vec2 button = game.ScreenPoint(game.Get("OnClickBlue"));
    const Point under = game.EditBoard().CellAt(button);
    // Without a real cell under the button, the tap would prove nothing.
    ASSERT_TRUE(EditCtrl::IsValidPoint(under));
    game.TapAt(button);
    EXPECT_EQ(game.Layer(), "0,0:0/0");

    const Vec3 place = game.EditBoard().board->LocalPosition();
    // The click gives the field the focus. The same key moves the board in the next test, where no
    // field has it.
    game.Click("author");
    game.HoldKey(Key::Down, true);
    game.Step(5);
    game.HoldKey(Key::Down, false);
    EXPECT_EQ(game.EditBoard().board->LocalPosition(), place);
}

TEST(EditorBoard, ArrowKeysMoveAndScaleTheBoard) {
    EditorGame game = Editor();
    Node& board = *game.EditBoard().board;
    const Vec3 place = board.LocalPosition();
    game.HoldKey(Key::Down, true);
    game.Step(10);
    game.HoldKey(Key::Down, false);
    // About one unit a frame; the upper bound leaves room for two frames more.
    EXPECT_GE(board.LocalPosition().y - place.y, 10);
    EXPECT_LE(board.LocalPosition().y - place.y, 12);

    game.HoldKey(Key::Left, true);
    game.Step(10);
    game.HoldKey(Key::Left, false);
    // Ten frames of about 0.05 bring the scale from 1 down to 0.5, and ten the other way restore
    // it. The 1e-4 absorbs the rounding of repeated float steps.
    EXPECT_LE(board.LocalScale().x, 0.5f + 1e-4f);
    EXPECT_GT(board.LocalScale().x, 0.39f);
    game.HoldKey(Key::Right, true);
    game.Step(10);
    game.HoldKey(Key::Right, false);
    EXPECT_GE(board.LocalScale().x, 1 - 1e-4f);
    EXPECT_LT(board.LocalScale().x, 1.1f);
}

TEST(EditorBoard, BuildsEachShapeAroundTheCentre) {
    EditorGame game = Editor();
    // Bubble counts at size 2. The hexagon, for one, is a centre with two rings: 1 + 6 + 12 = 19.
    const std::pair<BOARD_SHAPE, std::size_t> counts[] = {
        {BOARD_SHAPE::HEXAGON, 19},   {BOARD_SHAPE::TRIANGLE, 25}, {BOARD_SHAPE::STAR, 31},
        {BOARD_SHAPE::CIRCLE, 13},    {BOARD_SHAPE::DIAMOND, 25},  {BOARD_SHAPE::PARALLELOGRAM, 25},
        {BOARD_SHAPE::RECTANGLE, 23},
    };
    for (const auto& [shape, count] : counts) {
        game.Panel().SetShape(shape);
        game.Panel().SetShapeSize(2);
        game.Click("btnMakeBoard");
        const std::vector<Data::Bubble> bubbles = game.EditBoard().GetBubbles();
        // The count is exact, so a build must also clear what was there: the corner bubble at
        // first, the previous shape later.
        EXPECT_EQ(bubbles.size(), count) << static_cast<int>(shape);
        EXPECT_TRUE(std::ranges::all_of(bubbles, [](const Data::Bubble& b) { return b.c == 99 && b.t == 0; }));
        // The largest size stays on the board too.
        game.Panel().SetShapeSize(9);
        // 9 is above the range of each shape here and is cut to that shape's largest size.
        game.Click("btnMakeBoard");
        EXPECT_GT(game.EditBoard().GetBubbles().size(), count);
    }
    // CUSTOM has no range of sizes, so it is built once, outside the loop.
    game.Panel().SetShape(BOARD_SHAPE::CUSTOM);
    game.Click("btnMakeBoard");
    EXPECT_EQ(game.EditBoard().GetBubbles().size(), 77);
}

TEST(EditorBoard, TheSpinnerSwitchPlacesAndRemovesOnlyTheCentre) {
    EditorGame game = Editor();
    game.Paint({5, 6});
    game.Click("isSpinner");
    EXPECT_TRUE(game.Panel().isSpinner);
    // Switching on replaces the bubble painted at the centre. Switching off empties that cell and
    // does not bring the bubble back.
    EXPECT_EQ(game.Layer(), "0,0:0/0 5,6:1300/0");
    game.Click("isSpinner");
    EXPECT_FALSE(game.Panel().isSpinner);
    EXPECT_EQ(game.Layer(), "0,0:0/0");

    game.Paint({5, 6});
    // The switch is off already, so a bubble that is no spinner must stay.
    game.Panel().SetSpinner(false);
    EXPECT_EQ(game.Layer(), "0,0:0/0 5,6:0/0");
}

TEST(EditorBoard, RestsWhileAnAlertShows) {
    EditorGame game = Editor();
    game.Click("btnDelete");
    ASSERT_EQ(game.AlertText(), "경고|Level을 Delete 하시겠습니까?");
    // Ignored while the question is open. The same press works after the answer, so it was the
    // alert that held it back.
    game.Paint({3, 0});
    game.Answer(false);
    EXPECT_EQ(game.Layer(), "0,0:0/0");
    game.Paint({3, 0});
    EXPECT_EQ(game.Layer(), "0,0:0/0 3,0:0/0");
}

TEST(EditorBoard, ShowsOnlyTheLastRecordOfACellListedTwice) {
    // Both records name one cell, and the later, green one wins. The view of the first must return
    // to the pool, or three would be in use below.
    EditorGame game({R"({"bubbles":[{"x":0,"y":0,"c":0,"t":0},{"x":0,"y":0,"c":1,"t":0}]})"}, false);
    EXPECT_EQ(game.Layer(), "0,0:0/1");
    game.Step(2);
    // The board's bubble and the brush's are all that is out of the pool.
    EXPECT_EQ(TWPool::GetUsingItems("Bubble").size(), 2);
}

TEST(EditorBoard, DrawsOnlyTheRowsInViewAndShowsTheOthersWhenTheyComeIn) {
    std::vector<std::string> rows(60, "");
    rows[0] = "R";
    rows[59] = "B";
    EditorGame game({LevelText(rows, 1)}, false);
    const auto shows = [&](Point cell) {
        const BubbleHandler* view = game.EditBoard().At(Layer::Bubble, cell);
        // A cell out of view may have no view at all or an inactive one; either counts as not
        // shown.
        return view && view->Owner().IsActive() && view->sprite->Owner().IsActive();
    };
    EXPECT_TRUE(shows({0, 0}));
    EXPECT_FALSE(shows({0, 59}));

    game.HoldKey(Key::Down, true);
    ASSERT_TRUE(game.WaitUntil([&] { return shows({0, 59}); }, 5));
    game.HoldKey(Key::Down, false);
    EXPECT_FALSE(shows({0, 0}));
    EXPECT_EQ(game.EditBoard().At(Layer::Bubble, {0, 59})->sprite->PictureName(), "bbl_blue");
    // Hidden rows still belong to the level, so scrolling must not change what would be saved.
    EXPECT_EQ(game.EditBoard().GetBubbles().size(), 2);
}
