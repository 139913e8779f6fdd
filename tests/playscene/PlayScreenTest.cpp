/*
 * Checks the play screen from the start of a level to its goal: the order of the opening popups,
 * background and HUD on different view shapes, coin counters, move warning, boosters and duck
 * count. The tests use Begin where the start itself matters, with its popups and sliding HUD, and
 * Load where they need a given board, queue or level number. They then step time forward and look
 * up nodes by name, so a check made too early would see an animation halfway. The wallet, the
 * level records and the puzzle controller hold the state that the screen has to reflect.
 */
#include "Attempt.h"
#include "core/director/Director.h"
#include "core/pool/TWPool.h"
#include "data/wallet/Wallet.h"
#include "meta/rush/VivraRush.h"
#include "play/PuzzleCtrl.h"
#include "playscene/hud/Item.h"
#include "playscene/hud/Mission.h"
#include "playscene/hud/RemainPlusMinusHandler.h"
#include "playscene/popups/ReadyRibbonPopupHandler.h"

namespace {

// No two touching bubbles share a colour, so the board has no group of its own that could disturb
// a test.
const std::string kWall =
    Board("R G R G R G R G R G R", " B Y B Y B Y B Y B Y", "G R G R G R G R G R G", " Y B Y B Y B Y B Y B");

TEST(LevelStart, AnnouncesTheGoalTheRushAndTheChallengeInThatOrder) {
    Attempt game({.now = Attempt::Sunday(18)});
    Attempt::ClearUpTo(40);
    game.Begin(41);
    game.Await("ReadyRibbonPopup");
    EXPECT_EQ(game.Text("ReadyRibbonPopup/count"), std::to_string(game.Ctrl().missionCtrl->targetCount));
    // Awaited one after the other, which fixes their order. The ribbon before them goes by itself,
    // while these two need the back button, and play stays pending until the second has closed.
    for (const char* popup : {"VivraRushPopup", "DailyChallengePopup"}) {
        game.Await(popup);
        EXPECT_EQ(game.Ctrl().State(), GAMESTATE::PENDING);
        game.PressBack();
    }
    EXPECT_EQ(game.Ctrl().State(), GAMESTATE::PLAY);

    game.Begin(41);
    game.WaitForTurn();
    EXPECT_EQ(game.Popup(), "") << "both are counting by now";
}

TEST(LevelStart, OffersTheStarterBundleOnceOnLevelTwentyFive) {
    Attempt game;
    game.Begin(25);
    game.Await("StarterBundlePopup");
    game.PressBack();
    // The same level again: this time the player's turn must come with no bundle in the way.
    game.Begin(25);
    game.WaitForTurn();
    EXPECT_EQ(game.Popup(), "");
}

TEST(LevelStart, TheRibbonWaitsForAPopupAboveIt) {
    Attempt game;
    game.Begin(8);
    game.Await("ReadyRibbonPopup");
    Scene::ShowPopup("AlertPopup");
    game.Wait(2);
    EXPECT_EQ(game.Popup(), "AlertPopup");
    // This closes only the alert. The ribbon beneath then has to go by itself, as the player's
    // turn would not come otherwise.
    game.PressBack();
    game.WaitForTurn();
}

// The two that close only when their parameter has been read: the ribbon stands in for it, and the clear popup, which
// cannot, closes by itself.
TEST(LevelStart, APopupOpenedWithoutItsParameterStillCloses) {
    Attempt game;
    game.ExpectLog("ReadyRibbonPopup was opened without");
    game.ExpectLog("ClearPopup was opened without");
    game.WaitForTurn();
    Scene::ShowPopup("ReadyRibbonPopup", {});
    // Taken from the handler's own show time, so the wait keeps up when that is changed; the half
    // second leaves room for the closing.
    game.Wait(ReadyRibbonPopupHandler::kShowTime + 0.5f);
    EXPECT_EQ(game.Popup(), "");

    Scene::ShowPopup("ClearPopup", {});
    game.Wait(2);
    EXPECT_EQ(game.Popup(), "");
}

TEST(PlayScreen, TheBackgroundChangesEveryFortyLevels) {
    Attempt game;
    // The picture changes at 31 and again at 71, so one picture lasts for the forty levels from 31
    // to 70, and the first then returns. Only the first pair names its type; the braces after it
    // take theirs from it.
    for (const auto& [number, picture] :
         {std::pair(30, "bg_play_1"), {31, "bg_play_2"}, {70, "bg_play_2"}, {71, "bg_play_1"}}) {
        game.Load({.board = kWall, .number = number});
        EXPECT_EQ(game.Screen().bg->PictureName(), picture) << number;
    }
}

// On a tall view the top bar hangs lower, and what it hangs from fills the view above it in the pond's light.
TEST(PlayScreen, TheCanopyAboveTheBarFollowsTheTimeOfDay) {
    Attempt game({.width = 720, .height = 1600});
    for (const auto& [number, background, canopy] : {std::tuple(30, "bg_play_1", "hud_canopy_dusk"),
                                                     {31, "bg_play_2", "hud_canopy_day"},
                                                     {45, "bg_play_2", "hud_canopy_day"},
                                                     {71, "bg_play_1", "hud_canopy_dusk"}}) {
        game.Load({.board = kWall, .number = number});
        game.WaitForTurn();
        EXPECT_EQ(game.Screen().bg->PictureName(), background) << number;
        EXPECT_EQ(game.Screen().canopy->PictureName(), canopy) << number;
    }
    const Rect view = Scene::GetCamera(Scene::CurrentScene())->WorldView();
    const Rect bar = game.Get("bar").Get<Sprite>().Bounds();
    // Together the checks leave no gap: the canopy starts no higher than the top of the bar and
    // reaches the upper edge and both sides of the view.
    const Rect above = game.Screen().canopy->Bounds();
    EXPECT_GT(view.max.y, bar.max.y + 1) << "the bar hangs lower";
    EXPECT_GE(above.max.y, view.max.y);
    EXPECT_LE(above.min.y, bar.max.y);
    EXPECT_LE(above.min.x, view.min.x);
    EXPECT_GE(above.max.x, view.max.x);
}

TEST(PlayScreen, TheHudReturnsToItsPlaceAfterAnInterruptedStart) {
    Attempt game({.width = 720, .height = 1600});
    const Vec3 top = game.Screen().top->Position();
    const float minY = game.Ctrl().minY;
    EXPECT_NEAR(top.y, 10.8f, 1e-3f);
    game.Begin(8);
    // Cuts the first start short after the HUD has been moved away. If the second start took that
    // place for the HUD's home, the bar and minY would shift with each interrupted start.
    game.Step(5);
    game.Begin(8);
    game.WaitForTurn();
    EXPECT_NEAR(game.Screen().top->Position().y, top.y, 1e-3f);
    EXPECT_EQ(game.Ctrl().minY, minY);
    EXPECT_EQ(game.Ctrl().invisiableAreaY, 0.8f);
}

// Popups over popups leave what lies beneath in sight, and every coin counter there shows one number.
TEST(PlayScreen, CountersBeneathAPopupStayInSightAndAgree) {
    Attempt game;
    game.Load({.board = kWall, .number = 20});
    Scene::ShowPopup("ItemStorePopup", BubbleItems::Rocket);
    game.Await("ItemStorePopup");
    Scene::ShowPopup("FreeCoinsPopup");
    game.Await("FreeCoinsPopup");
    EXPECT_TRUE(game.Shows("mission/missionText"));
    EXPECT_TRUE(game.Shows("ItemStorePopup/top/pill"));
    // The store's follows the wallet; the free coins' holds its number until its own flight counts it up.
    const std::string shown = game.Text("FreeCoinsPopup/top/pill");
    Tarnwell::Wallet::Gain("coin", 1234, "test");
    // Gives the counters a step in which they could change, so that the unchanged numbers below
    // mean something.
    game.Step();
    EXPECT_EQ(game.Text("FreeCoinsPopup/top/pill"), shown);
    // The store's counter holds back too while the free coins lie above it, and shows the wallet's
    // new sum once they have closed.
    EXPECT_EQ(game.Text("ItemStorePopup/top/pill"), shown);
    game.PressBack();
    game.Step();
    EXPECT_EQ(game.Text("ItemStorePopup/top/pill"), text::Grouped(Tarnwell::Wallet::GetItemCount("coin")));
}

TEST(PlayScreen, WarnsOfFiveMovesOnceAndDimsTheBoostersWhileAiming) {
    Attempt game;
    // The first shot takes 6 moves to 5 and brings the warning. AddMove makes it 6 again, and the
    // second shot returns to 5, where neither the banner nor its sound may come a second time.
    game.Load({.board = kWall, .queue = "P O", .moves = 6});
    game.Shoot(70);
    EXPECT_TRUE(game.Shows("moveLeft"));
    game.Ctrl().AddMove(1);
    EXPECT_EQ(game.Screen().remainCount->Tint(), Color::White());

    game.Hold(110);
    // The boosters fade rather than switch, so the dimmed value is read after half a second of
    // aiming.
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(game.Get("bomb/item").Get<Sprite>().Alpha(), 0.2f);
    game.Shoot(110);
    game.Wait(2);
    EXPECT_EQ(game.Get("bomb/item").Get<Sprite>().Alpha(), 1);
    EXPECT_EQ(game.Played("play_10move"), 1);
    EXPECT_FALSE(game.Shows("moveLeft"));
}

TEST(Boosters, UnlockLevelByLevel) {
    Attempt game;
    const std::pair<int, const char*> unlocks[] = {{7, "bomb"}, {11, "rocket"}, {14, "rainbow"}, {19, "lightning"}};
    for (const auto& [number, id] : unlocks) {
        const std::string lock = std::string("boosters/") + id + "/itemLock";
        // Each booster is tried on both sides of its border: the bomb, for one, is locked on level
        // 6 and open on level 7. A tap on the lock opens nothing.
        game.Load({.board = kWall, .number = number - 1});
        EXPECT_TRUE(game.Shows(lock)) << id;
        game.Tap(lock);
        EXPECT_EQ(game.Popup(), "");
        game.Load({.board = kWall, .number = number});
        EXPECT_FALSE(game.Shows(lock)) << id;
    }
    EXPECT_TRUE(game.Shows("lightning/itemUnlimit"));
    // Lightning is open from level 19, so on level 23 only the spinner board can be the reason
    // that it is gone.
    game.Load(
        {.board = Board(". . . . . . . . . . .", "", "", "", "", " . . . . R G", ". . . . B mom Y"), .number = 23});
    EXPECT_FALSE(game.Shows("boosters/lightning")) << "a spinner has no rows";
}

TEST(Boosters, AreBoughtPutUpCancelledAndFired) {
    Attempt game;
    // One coin short of the price of 300, so the first try to buy leads to the store; the coin
    // gained there makes up the sum, and the purchase leaves 0.
    Attempt::SetCoins(299);
    game.Load({.board = kWall, .queue = "R G", .number = 23});
    EXPECT_TRUE(game.Shows("bomb/itemPlus"));
    game.Tap("boosters/bomb");
    game.Await("ItemStorePopup");
    game.Click("btnItem");
    game.Await("StorePopup");
    game.PressBack();
    Tarnwell::Wallet::Gain("coin", 1);
    EXPECT_EQ(game.Text("ItemStorePopup/top"), "300");

    game.Click("btnItem");
    game.WaitForTurn();
    EXPECT_EQ(Attempt::Count("coin"), 0);
    // Three were bought and one is already in the shooter, yet the count still says 3: a booster
    // is used up by the shot, not by loading it. Cancelling therefore costs nothing, and the count
    // falls to 2 only after the shot.
    EXPECT_EQ(game.Text("bomb/itemCountBg"), "3");
    EXPECT_EQ(game.Queue(), "bomb");
    EXPECT_EQ(game.Events("Buy_Item", {"bomb", "3"}), 1);

    game.Tap("btnCancel");
    game.WaitForTurn();
    EXPECT_EQ(game.Queue(), "R G");
    game.Tap("boosters/bomb");
    game.WaitForTurn();
    game.Shoot(90);
    EXPECT_EQ(game.Text("bomb/itemCountBg"), "2");
    EXPECT_EQ(game.Events("Use_Item", {"Bomb", game.Stage()}), 1);
}

TEST(Goal, CountsDucksAsTheyArriveAndForgetsThoseOfTheLastAttempt) {
    Attempt game;
    // The R shot joins the two reds at the right, one of which carries a duck; the greens at the
    // left do the same for the second.
    const PuzzleLevel ducks{.board = Board("duck:G G . . . duck:R R . . . B"), .queue = "R"};
    game.Load(ducks);
    game.Fire(game.AimFor({5, 1})->angle);
    // Stops while the duck is on its way and the count is still 0/2, so that the reload comes in
    // between. A duck of the old attempt must neither count in the new one nor play its sound.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("missionIcon"); }));
    EXPECT_EQ(game.Get("missionIcon").Get<Sprite>().PictureName(), "duck_red");
    EXPECT_EQ(game.Text("missionText"), "0/2");
    game.Load(ducks);
    EXPECT_EQ(game.Text("missionText"), "0/2");
    EXPECT_EQ(game.Played("mission_comp"), 0);

    game.ShootAt({5, 1});
    game.Wait(1.5f);
    EXPECT_EQ(game.Text("missionText"), "1/2");
    // The queue was given only an R, so the green is named here. With the second duck home, a
    // check mark replaces the number.
    game.ShootAt({0, 1}, "G");
    game.Wait(1.5f);
    EXPECT_TRUE(game.Shows("checkIcon"));
    EXPECT_FALSE(game.Shows("missionText"));
}

TEST(MoveLabel, ShowsALossInRedAndIsGoneAfterItsRise) {
    Attempt game;
    // The Ref can still be asked after the label has gone, which the last check relies on, 0.7
    // seconds after the label was set.
    const Ref label = TWPool::GetItem<RemainPlusMinusHandler>("RemainPlusMinus", game.Ctrl().currentPosition);
    label->SetData(-2);
    game.Wait(0.25f);
    EXPECT_EQ(label->text->Text(), "- 2");
    EXPECT_EQ(label->text->Tint(), Color::Hex(0xff2920));
    game.Wait(0.45f);
    EXPECT_TRUE(label.IsExpired());
}

TEST(ReadyPopup, IgnoresPlayWhileAppearingAndNotesAClearedLevel) {
    Attempt game;
    // Two stars for each level, hence the second star lit and the third dark below.
    Attempt::ClearUpTo(30, 2);
    Attempt::StartChallenge();
    Value answer;
    Scene::ShowPopup("ReadyPopup", Attempt::Level(10), [&](const Value& result) { answer = result; });
    // Sent before the popup has finished appearing. If it counted, the popup would close with an
    // answer instead of staying for the checks that follow.
    game.Get("ReadyPopup").Send("OnClickPlay");
    game.Await("ReadyPopup");
    EXPECT_EQ(game.Text("ReadyPopup/mission"), "Save a Mom Duck");
    EXPECT_TRUE(game.Shows("ReadyPopup/star2/star"));
    EXPECT_FALSE(game.Shows("ReadyPopup/star3/star"));
    EXPECT_TRUE(game.Shows("cantChallengeNoti"));
    game.Click("btnBG");
    EXPECT_FALSE(game.Shows("cantChallengeNoti"));
    game.Click("btnPlay");
    EXPECT_TRUE(answer["isPlay"].Or(false));
}

// On every screen shape the HUD blocks slide the given 4 units away while a level loads and come back to where the
// fitting puts them; the bar's wood, or what it hangs from, and the jetty reach the edges, and the bar holds its HUD
// where it hangs.
class Shapes : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Shapes, TheHudSlidesTheGivenDistanceAndCoversTheEdges) {
    Attempt game({.width = GetParam().first, .height = GetParam().second});
    game.WaitForTurn();
    // Lets the HUD come to rest, as the places measured next serve as its home in the checks at
    // the end.
    game.Wait(1);
    PlaySceneHandler& screen = game.Screen();
    const Vec3 bottom = screen.bottom->Position();
    const Vec3 top = screen.top->Position();
    const Rect view = Scene::GetCamera(Scene::CurrentScene())->WorldView();
    const float header = std::max(game.Get("top/bar").Get<Sprite>().Bounds().max.y, screen.canopy->Bounds().max.y);
    EXPECT_GE(header, view.max.y);
    const Rect jetty = screen.buttonBG->Get<Sprite>().Bounds();
    EXPECT_LE(jetty.min.y, view.min.y);
    EXPECT_LT(jetty.max.y, game.Ctrl().shooterPosition->Position().y - 1) << "the shooter stands clear";
    const float pause = game.Get("btnPause").Position().y;
    EXPECT_LT(pause, top.y);
    EXPECT_GT(pause, screen.topLine->Position().y);
    EXPECT_GT(screen.bomb->Owner().Position().y, view.min.y + 1) << "the boosters are in sight";

    game.Begin(19);
    // One step after the start the blocks already stand the full distance away, the bottom one
    // lower and the top one higher; from there they slide back.
    game.Step(1);
    EXPECT_NEAR(screen.bottom->Position().y, bottom.y - PlaySceneHandler::kSlideDistance, 1e-3f);
    EXPECT_NEAR(screen.top->Position().y, top.y + PlaySceneHandler::kSlideDistance, 1e-3f);
    game.WaitForTurn();
    game.Wait(1);
    EXPECT_NEAR(screen.bottom->Position().y, bottom.y, 1e-3f);
    EXPECT_NEAR(screen.top->Position().y, top.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Views, Shapes,
                         testing::Values(std::pair(640, 1136), std::pair(640, 960), std::pair(720, 1600),
                                         std::pair(720, 1680), std::pair(720, 1800)));

}  // namespace
