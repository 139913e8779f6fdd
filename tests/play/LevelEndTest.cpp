// Clearing, failing, starting again, and the moves that are granted on the way.
#include "core/director/Director.h"
#include "data/DataContainer.h"
#include "meta/rush/VivraRush.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "support/Puzzle.h"

namespace {

// Counts what the controller announces.
struct Endings : Object {
    // The handlers capture this object, so it has to outlive the events it counts. Tests create it
    // before the shot that ends the level.
    explicit Endings(PuzzleCtrl& ctrl) {
        ctrl.onPuzzleClear.Subscribe(*this, [this](const ScoreInfoPtr&) { ++clears; });
        ctrl.onPuzzleFail.Subscribe(*this, [this] { ++fails; });
        ctrl.onClearRemainCount.Subscribe(*this, [this](int count) { countdown.push_back(count); });
    }
    int clears = 0;
    int fails = 0;
    // Every announced count in order, so a skipped or repeated number shows.
    std::vector<int> countdown;
};

// Sets the record directly, for features that open only after a certain level. A package or level
// that does not exist makes the lookup throw.
void MarkCleared(int package, int level) {
    Root::Data()->packages.at(package)->levels.at(level)->record().isClear = true;
}

TEST(Clear, DropsTheRestAndTurnsEveryMoveLeftIntoPoints) {
    Puzzle game({.board = Board("lego/honey . R R"), .moves = 4});
    const Endings endings(game.Ctrl());
    // Adds a ball to those that the four moves give, so four are still left after the first shot.
    game.Ctrl().PushShooter({});
    game.Settle();
    game.SetQueue("R bomb");
    game.ShootAt({4, 0});
    ASSERT_TRUE(game.WaitUntil([&] { return endings.clears > 0; }));

    // Three reds pop for 30 and the lego drops for 50. Of the four balls left, the bomb brings
    // 2500 and the others 500 each, 4080 in all.
    EXPECT_EQ(game.Score(), 30 + 50 + 2500 + 3 * 500);
    EXPECT_EQ(endings.countdown, (std::vector{3, 2, 1, 0}));
    // The countdown runs for show: the moves left at the moment of clearing stay readable
    // afterwards.
    EXPECT_EQ(game.Ctrl().RemainCount(), 4);
    EXPECT_EQ(game.Board(), "");
    EXPECT_EQ(game.LooseBubbleCount(), 0);
}

TEST(Clear, SkippingAtAnyMomentPaysTheSameAndEndsOnce) {
    Puzzle game;
    // The moments are spread over the ending, so the skip meets it at different stages.
    for (const float moment : {0.9f, 1.5f, 2.6f, 3.6f, 5.0f}) {
        game.Load({.board = Board("lego . R R"), .moves = 9});
        const Endings endings(game.Ctrl());
        game.ShootAt({4, 0}, "R");
        game.Wait(moment);
        game.Ctrl().Skip();
        // A second skip must neither pay again nor announce the end again.
        game.Ctrl().Skip();
        game.Wait(3);
        EXPECT_EQ(game.Score(), 30 + 50 + 8 * 500) << moment;
        EXPECT_EQ(endings.clears, 1) << moment;
        EXPECT_EQ(game.LooseBubbleCount(), 0) << moment;
    }
}

TEST(Clear, TheLastDuckWinsEvenWithTheLastMove) {
    Puzzle game({.board = Board("P duck:R R"), .moves = 1});
    // Both events are counted, since the last move is spent in the same turn that frees the last
    // duck.
    const Endings endings(game.Ctrl());
    game.ShootAt({3, 0}, "R");
    game.Wait(5);
    EXPECT_EQ(endings.clears, 1);
    EXPECT_EQ(endings.fails, 0);
}

TEST(Fail, ComesWhenTheMovesRunOutAndAContinueRefillsTheShooter) {
    Puzzle game({.board = Board("P -2:R R"), .moves = 2});
    PuzzleCtrl& ctrl = game.Ctrl();
    // Takes out the listeners already there, so nothing else reacts to the failure. It has to come
    // before Endings subscribes.
    ctrl.onPuzzleFail.Clear();
    const Endings endings(ctrl);
    game.ShootAt({3, 0}, "R");
    game.Wait(1);
    EXPECT_EQ(endings.fails, 1);
    // The shot leaves one move and the popped -2 takes two, but the count stops at zero.
    EXPECT_EQ(game.Moves(), 0);
    EXPECT_EQ(game.Queue(), "");

    ctrl.ContinueGame();
    ctrl.AddMove(3);
    EXPECT_EQ(game.Queue(), "P P");
    ctrl.Start(ctrl.CoContinueAddItem(2));
    game.Settle();
    EXPECT_EQ(game.Queue(), "rocket bomb");
    // The two items come on top of the three moves granted: 3 + 2 = 5.
    EXPECT_EQ(game.Moves(), 5);
    game.Shoot(90);
}

TEST(Fail, IsAvertedByMovesGrantedWhileTheLastShotFlies) {
    Puzzle game({.board = Board("P"), .moves = 1});
    game.Fire(90);
    game.Ctrl().AddMove(3);
    // The grant is not counted in while the ball flies. It joins when the turn ends: 1 - 1 + 3 =
    // 3.
    EXPECT_EQ(game.Moves(), 1);
    game.Settle();
    EXPECT_EQ(game.Moves(), 3);
    EXPECT_EQ(game.Queue(), "P P");
}

TEST(Retry, AtAnyMomentOfATurnLeavesNothingOfTheLastAttempt) {
    const PuzzleLevel level{.board = Board("duck:P +2:R R R R R", " . B/wing duck:G G/bee cloud"), .queue = "R"};
    Puzzle game(level);
    // Taken from the game instead of the level's text, so later boards are compared in the same
    // form.
    const std::string fresh = game.Board();
    // Fifteen moments from 0 to 2.38, which cut the turn off in flight, while popping and while
    // falling.
    for (float moment = 0; moment < 2.5f; moment += 0.17f) {
        game.Fire(game.AimFor({6, 0})->angle);
        game.Wait(moment);
        game.Load(level);
        // Anything still running from the old attempt gets time to disturb the new one.
        game.Wait(1);
        EXPECT_EQ(game.Board(), fresh) << moment;
        EXPECT_EQ(game.Score(), 0) << moment;
        EXPECT_EQ(game.Moves(), 20) << moment;
        EXPECT_EQ(game.LooseBubbleCount(), 0) << moment;
    }
}

TEST(Rush, EveryMedalCountGivesThreeMovesAndMoreMedalsGiveBoosters) {
    Puzzle game;
    MarkCleared(2, 9);
    VivraRush& rush = VivraRush::Instance();
    rush.Initialize();
    rush.showToday = true;
    for (const auto& [medals, queue] : {std::pair{1, "P P"}, {2, "bomb P"}, {3, "rocket bomb"}}) {
        rush.medalCount = medals;
        game.Load({.board = Board("P")});
        game.Settle();
        // The usual 20 and three for the medals; the boosters in the queue add no moves.
        EXPECT_EQ(game.Moves(), 23);
        EXPECT_EQ(game.Queue(), queue);
    }
}

// The harness's day is a Wednesday, whose challenge is to pop blue bubbles.
TEST(DailyChallenge, CountsPopsOfTheDaysColourButNotDrops) {
    // The shot pops with the two blues and the red and blue bubble, which makes four. The green
    // and the blue below it lose their hold and drop, so that last blue is not counted.
    Puzzle game({.board = Board("P B RB", " . B . . ", ". G", " B")});
    MarkCleared(1, 19);
    game.ShootAt({3, 0}, "B");
    EXPECT_EQ(Director::totalChallengeCount, 4);
    EXPECT_EQ(game.Text("dailyChallenge/count"), "+4");
}

TEST(DailyChallenge, CountsTheMovesLeftOnAThursday) {
    // 5 March 2026 is a Thursday. One of the five moves is shot, which leaves the four that are
    // expected.
    Puzzle game({.board = Board("R R"), .moves = 5}, {.now = {2026, 3, 5, 12, 0, 0}});
    MarkCleared(1, 19);
    game.ShootAt({2, 0}, "R");
    EXPECT_EQ(Director::totalChallengeCount, 4);
}

}  // namespace
