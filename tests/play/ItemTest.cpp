// The shooter's queue, the four items and the two boosters that charge in play.
#include <gmock/gmock.h>

#include "data/wallet/Wallet.h"
#include "playscene/hud/Item.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "support/Puzzle.h"

using Tarnwell::Wallet;

namespace {

// An id other than the four makes the lookup throw. The tap is settled before returning, so the
// item is already loaded when the caller goes on.
void TapItem(Puzzle& game, const std::string& id) {
    const PlaySceneHandler& screen = game.Screen();
    const std::map<std::string, Ref<Item>> buttons{
        {"bomb", screen.bomb}, {"rocket", screen.rocket}, {"rainbow", screen.rainbow}, {"lightning", screen.lightning}};
    game.Tap(buttons.at(id)->Owner());
    game.Settle();
}

void Stock(const std::string& id, int count) {
    // Gains the difference, which is negative when too many are held: with 5 in the wallet and 2
    // wanted, it gains -3.
    Wallet::Gain(id, count - Wallet::GetItemCount(id), "clear");
}

// The guide areas are children of the grid. Hidden ones are skipped, so only those of the current
// aim count.
int MarkerCount(const Puzzle& game) {
    return static_cast<int>(std::ranges::count_if(game.Ctrl().grid->Owner().Children(), [](const Node* node) {
        return node->Name() == "GuideArea" && node->IsActive();
    }));
}

struct ItemShot {
    const char* name;
    const char* id;
    std::string before;
    int markers;
    std::string after;
    // Ten points for each bubble that pops, the fired item included. The bomb takes four bubbles
    // with it, which makes 50; the shut bubble stays in play, which leaves 10 for the rainbow
    // alone.
    int score;
};

// Each is fired straight up, along column 5.
const ItemShot kItemShots[] = {
    {"BombBlastsTwoRings", "bomb", Board("P . G G B . B Y Y"), 12, Board("P . G . . . . . Y"), 50},
    {"LightningBlastsItsRow", "lightning", Board("P G G B B Y Y", " G . B . Y Y", ". . B"), 11,
     Board("P G G B B Y Y", " G . B . Y Y"), 20},
    {"RocketBlastsItsLine", "rocket", Board("P G G G B Y B G", " . . . G Y Y G", ". . . . . Y"), 4,
     Board("P G G G B . B G", " . . . G . . G"), 50},
    {"RainbowPopsEveryColourItTouches", "rainbow", Board("P . G G G . B Y"), 4, Board("P . . . . . . Y"), 50},
    {"RainbowPopsWholeWhatBothColoursReach", "rainbow", Board("P . RG RB RB"), 3, Board("P . G"), 40},
    {"RainbowLeavesNoWingOverAnEmptyCell", "rainbow", Board("P . . . RB/wing"), 1, Board("P"), 20},
    {"RainbowLeavesAShieldedBubbleInPlay", "rainbow", Board("P . . . RB/shut", " . . . G"), 1,
     Board("P . . . RB/frog", " . . . G"), 10},
};

class ItemShots : public testing::TestWithParam<ItemShot> {};

TEST_P(ItemShots, CostOneFromTheWalletAndKeepTheQueue) {
    const ItemShot& shot = GetParam();
    Puzzle game({.board = shot.before, .queue = "P P"});
    Stock(shot.id, 2);
    // Kept to show below that the very same ball comes back after the item, not just one of its
    // colour.
    const Ref<BubbleHandler> shooter = game.Ctrl().shooter;
    TapItem(game, shot.id);

    game.Hold(90);
    EXPECT_EQ(MarkerCount(game), shot.markers);
    // Aiming shows the markers but must leave the board as it is.
    EXPECT_EQ(game.Board(), shot.before);
    game.Shoot(90);

    EXPECT_EQ(game.Board(), shot.after);
    EXPECT_EQ(game.Score(), shot.score);
    EXPECT_EQ(game.Moves(), 19);
    EXPECT_EQ(Wallet::GetItemCount(shot.id), 1);
    EXPECT_EQ(game.Queue(), "P P");
    EXPECT_EQ(game.Ctrl().shooter, shooter);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemShots, testing::ValuesIn(kItemShots),
                         [](const auto& test) { return test.param.name; });

TEST(Item, ReplacingAndCancellingKeepTheQueueAlsoWithOneMoveLeft) {
    Puzzle game;
    // With one move left there is no second ball behind the shooter, so the expected queue is
    // shorter.
    for (const int moves : {20, 1}) {
        game.Load({.board = Board("R G"), .queue = "G R", .moves = moves});
        Stock("bomb", 1);
        Stock("rainbow", 1);

        TapItem(game, "bomb");
        // The second item takes the place of the first instead of queueing before it.
        TapItem(game, "rainbow");
        EXPECT_EQ(game.Queue(), "rainbow");
        game.Tap("btnCancel");
        game.Settle();
        EXPECT_EQ(game.Queue(), moves == 1 ? "G" : "G R");
        // Neither the replaced nor the cancelled item may cost anything.
        EXPECT_EQ(Wallet::GetItemCount("bomb") + Wallet::GetItemCount("rainbow"), 2);
    }
}

TEST(Item, ABalloonWithNoColourLeftRecoloursNothing) {
    Puzzle game({.board = Board("P balloon")});
    Stock("lightning", 1);
    // The lightning takes the whole top row, so the balloon goes off when no colour is left to
    // choose from. The turn must still end, here with the level cleared.
    TapItem(game, "lightning");
    game.Shoot(90);
    EXPECT_EQ(game.Ctrl().State(), GAMESTATE::FINAL);
}

TEST(Item, IsFreeOnTheLevelThatIntroducesIt) {
    Puzzle game({.board = Board("P G", " G"), .number = 19});
    // Read instead of stocked, since the item is already loaded by the level and only a change
    // would matter.
    const int stock = Wallet::GetItemCount("lightning");
    ASSERT_EQ(game.Queue(), "bolt");
    game.ShootAt({1, 1});
    EXPECT_EQ(Wallet::GetItemCount("lightning"), stock);
}

TEST(Item, TheRocketGrantedForARetryIsNotTakenFromTheWallet) {
    Puzzle game({.board = Board("P . . . . G")});
    Stock("rocket", 2);
    // Ends the attempt as lost; the replay then starts with a rocket in the shooter.
    game.Screen().StelvarEnd(false, -1);
    game.Screen().RePlay(true);
    game.WaitForTurn();
    ASSERT_EQ(game.Queue(), "rocket");
    game.Shoot(90);
    EXPECT_EQ(game.Board(), "P");
    // Both rockets are still there, although one was fired.
    EXPECT_EQ(Wallet::GetItemCount("rocket"), 2);
}

TEST(Item, AGrantedRocketThatMakesWayPaysForNoLaterOne) {
    Puzzle game({.board = Board("P . . . . G G")});
    Stock("rocket", 2);
    Stock("bomb", 1);
    game.Screen().StelvarEnd(false, -1);
    game.Screen().RePlay(true);
    game.WaitForTurn();
    // The bomb replaces the granted rocket before it was fired. The grant must end with that, or
    // the rocket tapped later would be free as well.
    TapItem(game, "bomb");
    ASSERT_EQ(game.Queue(), "bomb");
    game.Shoot(90);

    TapItem(game, "rocket");
    game.Shoot(90);
    EXPECT_EQ(Wallet::GetItemCount("bomb"), 0);
    EXPECT_EQ(Wallet::GetItemCount("rocket"), 1);
}

TEST(Queue, SwapsAtATapAndMovesUpAfterAShot) {
    Puzzle game({.board = Board("R G"), .queue = "R G"});
    game.Tap("btnSwap");
    game.Settle();
    EXPECT_EQ(game.Queue(), "G R");
    game.ShootAt({5, 0});
    EXPECT_EQ(game.Board(), Board("R G . . . G"));
    EXPECT_THAT(game.Queue(), testing::StartsWith("R "));
}

TEST(Queue, UsesTheStartColoursFirstAndDropsAColourThatLeftTheBoard) {
    Puzzle game({.board = Board("B Y G G")});
    // The queue below shows that 1 is green and 3 is yellow, so the level starts with G, Y, G.
    game.Ctrl().currentLevel->boardCondition.startColor = {1, 3, 1};
    // An empty level keeps the edited one and starts it again, which fills the queue from the
    // start colours.
    game.Load({});
    EXPECT_EQ(game.Queue(), "G Y");
    game.ShootAt({4, 0});
    // The shot popped the last greens. The third start colour, green, is therefore dropped and a
    // colour still on the board takes its place.
    EXPECT_THAT(game.Queue(), testing::MatchesRegex("Y [BY]"));
}

TEST(Queue, AnEarnedRocketGoesInFrontAndTheRestFollowsInOrder) {
    Puzzle game({.board = Board("R G"), .queue = "R G"});
    game.Ctrl().SetRocketShooter();
    game.Settle();
    EXPECT_EQ(game.Queue(), "rocket R G");
    game.Shoot(90);
    EXPECT_FALSE(game.Ctrl().hasRocketBubble);
    EXPECT_EQ(game.Queue(), "R G");
}

TEST(Booster, SevenPoppingTurnsInARowEarnARocket) {
    Puzzle game({.board = Board("P R R . G G . Y Y . P")});
    PuzzleCtrl& ctrl = game.Ctrl();
    Stock("rocket", 1);
    // The charge falls back to -1 after use, as checked at the end, so seven popping turns bring
    // it to 6. From 4 it takes two: the first makes 5 and earns nothing, the second earns the
    // rocket.
    ctrl.scoreInfo->boosterPopCombo = 4;
    game.ShootAt({3, 0}, "R");
    EXPECT_FALSE(ctrl.hasRocketBubble);
    game.ShootAt({3, 0}, "G");
    ASSERT_TRUE(ctrl.hasRocketBubble);

    // A rocket that came some other way leaves the charge alone.
    ctrl.PushShooter({.t = TypeCode(BubbleType::Rocket)});
    game.Settle();
    game.Shoot(90);
    ASSERT_TRUE(ctrl.hasRocketBubble);

    // With the booster charged, a tap on the button spends the charge, so the wallet keeps its
    // rocket.
    TapItem(game, "rocket");
    game.Shoot(90);
    EXPECT_FALSE(ctrl.hasRocketBubble);
    EXPECT_EQ(ctrl.scoreInfo->boosterPopCombo, -1);
    EXPECT_EQ(Wallet::GetItemCount("rocket"), 1);
}

TEST(Booster, TheTwentiethDropEarnsABombAlsoWhenItIsADuck) {
    Puzzle game;
    // What hangs below the reds drops when they pop, once as a plain bubble and once as a duck.
    for (const char* hanging : {" . B", " . duck:B"}) {
        game.Load({.board = Board("duck:P R R", hanging)});
        Stock("bomb", 1);
        // One short of the twenty, so a single drop fills the charge.
        game.Ctrl().scoreInfo->dropCount = 19;
        game.ShootAt({3, 0}, "R");
        ASSERT_TRUE(game.Ctrl().hasBombBubble);

        TapItem(game, "bomb");
        game.Shoot(80);
        EXPECT_FALSE(game.Ctrl().hasBombBubble);
        // Using the bomb starts the count again from zero.
        EXPECT_EQ(game.Ctrl().scoreInfo->dropCount, 0);
        EXPECT_EQ(Wallet::GetItemCount("bomb"), 1);
    }
}

}  // namespace
