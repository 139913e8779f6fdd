/*
 * Plays the tutorial popups in a running game and checks their text and masks, the controller's
 * state and the shooter queue. A test begins or loads a level, waits for the popup, then taps and
 * steps before it reads the controller. While a start tutorial is up the controller stays PENDING;
 * the tap that ends it leads to PLAY and costs no move, except in the newcomer's guide, where the
 * press itself becomes the shot.
 */
#include "Attempt.h"
#include "playscene/tutorial/TutorialPopupHandler.h"

namespace {

const Vec2 kMidScreen{320, 560};

TEST(Tutorial, ANewcomersFirstPressEndsTheGuideAndBecomesTheirAim) {
    Game game({.deviceJson = kNoAdsDevice});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("TutorialPopup"); }));
    const PuzzleCtrl& ctrl = *Scene::CurrentScene()->Get<PlaySceneHandler>().puzzleCtrl;
    EXPECT_EQ(game.Text("TutorialPopup/message"), "Drag to aim,\nRelease to shoot!");
    EXPECT_EQ(ctrl.State(), GAMESTATE::PENDING);
    game.Step(2);
    EXPECT_LT(ctrl.shooterDirection.x, -0.5f);
    game.Wait(3);
    EXPECT_GT(ctrl.shooterDirection.x, 0.5f) << "the aim follows the finger";

    // The finger stays down after the guide closes, so the later release fires this very press and
    // moveCount reaches 1.
    game.Press(kMidScreen);
    game.Wait(0.3f);
    EXPECT_FALSE(game.Shows("TutorialPopup"));
    game.Release();
    EXPECT_TRUE(game.WaitUntil([&] { return ctrl.moveCount == 1; }, 3));
}

TEST(Tutorial, EveryStartTutorialHoldsItsLevelUntilATapThatShootsNothing) {
    Attempt game;
    for (const TutorialInfo::Tutorial& row : TutorialInfo::TutorialsA()) {
        // Rows reach at most one level past the last one packaged: with a last level of 100, a row
        // for 101 is played and one for 102 is skipped.
        const bool isInGame = row.num <= Root::Data()->packages.back()->levels.back()->levelNumber + 1;
        // Level 1 is left out because its first press does shoot, as the test above shows.
        if (row.step != TutorialInfo::kStepLevelStart || row.num == 1 || !isInGame) continue;
        SCOPED_TRACE(row.num);
        game.Begin(row.num);
        game.Await("TutorialPopup");
        EXPECT_EQ(game.Ctrl().State(), GAMESTATE::PENDING);
        const bool isCard = row.popupType == "full";
        EXPECT_EQ(game.Text(isCard ? "fullMessage" : "TutorialPopup/message"), row.message);
        EXPECT_EQ(game.Shows("mask1"), row.isMask);
        EXPECT_EQ(game.Shows("mask3"), row.points.size() == 3);

        isCard ? game.Tap("TutorialPopup/btnOK") : game.TapAt(kMidScreen);
        game.Step(2);
        EXPECT_EQ(game.Ctrl().State(), GAMESTATE::PLAY);
        // Gives a shot wrongly fired by the tap time to count before moveCount is read.
        game.WaitForTurn();
        EXPECT_EQ(game.Ctrl().moveCount, 0);
    }
}

TEST(Tutorial, PerformsTheSwapThatItShows) {
    Attempt game;
    game.Begin(3);
    game.Await("TutorialPopup");
    EXPECT_EQ(Vec2(game.Get("mask1").Position()), Vec2(game.Screen().boxTutorialPosition->Position()));
    // The queue is set only once the popup is up, so the tap on the masked box must turn exactly
    // this pair round.
    game.SetQueue("R G");
    game.Tap("boxTutorialPosition");
    game.WaitForTurn();
    EXPECT_EQ(game.Queue(), "G R");
}

TEST(Tutorial, GivesTwoRainbowsOnceAndRemindsOfThem) {
    Attempt game;
    // The second visit shows the same popups, but the stored count must stay 2 rather than grow to
    // 4.
    for (int visit = 0; visit < 2; ++visit) {
        game.Begin(14);
        game.Await("TutorialPopup");
        game.TapAt(kMidScreen);
        game.Step(2);
        EXPECT_EQ(game.Text("fullTitle"), "New item!");
        game.Click("btnOK");
        game.WaitForTurn();
        EXPECT_EQ(game.Queue(), "rainbow");
        EXPECT_EQ(Attempt::StoredCount("rainbow"), 2);
    }
    game.Screen().ShowTutorial(TutorialInfo::kStepItemReminder);
    EXPECT_EQ(game.Text("TutorialPopup/message"), "Don't forget\nto use the item!");
}

TEST(Tutorial, ExplainsAChargedBombAtItsFirstUseOnly) {
    Attempt game;
    // One Attempt spans both rounds, so the second finds the first use remembered; the bomb is
    // queued either way.
    for (const bool isFirstUse : {true, false}) {
        game.Load({.board = Board("R G R G"), .number = 7});
        game.Ctrl().hasBombBubble = true;
        game.Tap("boosters/bomb");
        game.Step(2);
        EXPECT_EQ(game.Shows("TutorialPopup"), isFirstUse);
        game.WaitForTurn();
        EXPECT_EQ(game.Queue(), "bomb");
        EXPECT_FALSE(game.Shows("btnCancel"));
    }
}

TEST(Tutorial, AStepWithNothingToShowLeavesATurnAlone) {
    Attempt game;
    game.Ctrl().shooterState = ShooterState::None;
    // Asked twice, so that a repeated request is seen to leave the state alone too.
    for (int request = 0; request < 2; ++request) {
        game.Screen().ShowTutorial(TutorialInfo::kStepRocketGauge);
        EXPECT_EQ(game.Ctrl().shooterState, ShooterState::None);
    }
}

TEST(Tutorial, NeverShowsInEditPlay) {
    Attempt game;
    // Has to be set before Begin, which starts the level that would bring up the guide.
    game.Screen().isEdit = true;
    game.Begin(1);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Ctrl().State() == GAMESTATE::PLAY; }));
    EXPECT_FALSE(game.Shows("TutorialPopup"));
    EXPECT_FALSE(game.Shows("itemLock"));
}

}  // namespace
