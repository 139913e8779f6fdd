/*
 * Plays levels to their loss, or quits them, and follows the popups that come after, checking what
 * each answer costs, gives or takes away. A test builds an Attempt, sets up coins, cleared levels,
 * challenge or rush, and then loads or loses a level. It answers the popups by clicks, by the back
 * button or by closing them from outside, and reads the outcome from the screen, the coin count,
 * the stored level record and the logged events. The set-up has to come before the step that
 * depends on it, since the stakes and the coins decide which popup comes next.
 */
#include "Attempt.h"
#include "core/director/Director.h"
#include "device/Device.h"
#include "meta/rush/VivraRush.h"
#include "playscene/popups/OutOfBubblesPopupHandler.h"
#include "playscene/popups/QuitLevelPopupHandler.h"

namespace {

TEST(Continue, IsFreeAtFirstThenCostsCoinsAndBringsItems) {
    Attempt game;
    Attempt::SetCoins(1500);
    game.Lose(15);
    EXPECT_EQ(game.Events("FailState", {game.Stage(), "11_11", "11_11", "MOVE"}), 1);
    EXPECT_FALSE(game.Shows("playOn"));
    game.Click("playOnFree");
    EXPECT_EQ(game.Text("remainCount"), "5");
    EXPECT_EQ(Attempt::Count("coin"), 1500);

    game.RunOutOfMoves();
    // The free continue was the first of this attempt, so this is the second: it has a price and
    // brings a bomb, but no rocket yet.
    EXPECT_EQ(game.Text("playOn/price"), "200");
    EXPECT_TRUE(game.Shows("ContinuePopup/bomb"));
    EXPECT_FALSE(game.Shows("ContinuePopup/rocket"));
    // A second tap before the popup has gone must not pay again.
    Node& popup = game.Get("ContinuePopup");
    // Paid once, 1500 coins become 1300; paid twice, they would be 1100.
    popup.Send("OnClickOK");
    popup.Send("OnClickOK");
    game.Wait(3);
    EXPECT_EQ(Attempt::Count("coin"), 1300);
    EXPECT_EQ(game.Moves(), 5);
    EXPECT_TRUE(game.Queue().starts_with("bomb")) << game.Queue();
    // Both continues belong to one attempt, so tryCount stays at 1, while continueImpCount has
    // gone up with each of the two offers.
    EXPECT_EQ(Attempt::Stored(15)["tryCount"], 1);
    EXPECT_EQ(Attempt::Stored(15)["continueImpCount"], 2);
    // Logged for the free continue and the paid one alike, though no video was watched for either.
    EXPECT_EQ(game.Events("Use_Item", {"Continue_RewardAds"}), 2);
}

TEST(Continue, APlayerShortOfCoinsIsSentToTheStoreOrWatchesAVideo) {
    Attempt game;
    // One coin less than the 150 that a first continue costs from level 20 on.
    Attempt::SetCoins(149);
    game.Lose(21);
    game.Click("playOn");
    game.Await("StorePopup");
    // Backing out of the store leads to the free coins, and backing out of those returns to the
    // offer, so a player who buys nothing can still continue.
    game.PressBack();
    game.Await("FreeCoinsPopup");
    game.PressBack();
    game.Await("ContinuePopup");

    game.Click("watchAndPlay");
    // A skipped video gives no moves and leaves the offer open, so that the same button works
    // again.
    SkipVideo(game);
    EXPECT_EQ(game.Popup(), "ContinuePopup");
    game.Wait(3);
    game.Click("watchAndPlay");
    WatchVideo(game);
    game.WaitForTurn();
    game.Wait(0.2f);
    // A video brings three moves, not the five of a free or paid continue, and takes no coins.
    EXPECT_EQ(game.Moves(), 3);
    EXPECT_EQ(Attempt::Count("coin"), 149);
    // Show is expected once although the button was clicked twice, so it does not count the videos
    // started.
    for (const char* step : {"Show", "Cancel", "Receive"})
        EXPECT_EQ(game.Events("RewardAds", {"ContinuePopup", step}), 1) << step;
}

TEST(Fail, RetryStartsAfreshAndCloseLeavesForTheMap) {
    Attempt game;
    game.Lose(6);
    game.Click("btnClose");
    game.Await("FailPopup");
    EXPECT_EQ(game.Text("FailPopup/mission"), "Pop All Bubbles");
    game.Click("btnRetry");
    game.Await("ReadyRibbonPopup");
    EXPECT_EQ(game.Board(), Board("R G R G R G R G R G R"));
    EXPECT_EQ(Attempt::Stored(6)["isFirstAttempt"], false);

    game.RunOutOfMoves();
    // The first press declines the continue and the second closes the fail popup; with nothing at
    // stake, no warning comes between them.
    game.PressBack();
    game.PressBack();
    game.AwaitScene("LevelScene");
    EXPECT_EQ(Attempt::Stored(6)["tryCount"], 2);
}

TEST(Fail, AVideoBuysARetryWithAFreeRocket) {
    Attempt game;
    Attempt::SetCoins(0);
    game.Lose(13);
    game.Click("btnClose");
    game.Click("btnRetry2");
    WatchVideo(game);
    game.Await("ReadyRibbonPopup");
    EXPECT_EQ(game.Queue(), "rocket");
}

TEST(Fail, WarnsOfWhatIsAtStakeAndThenTakesTheMedals) {
    Attempt game({.now = Attempt::Sunday().AddDays(6)});
    Attempt::ClearUpTo(40);
    Attempt::StartChallenge();
    Attempt::StartRush(0);
    game.Lose(41);
    // Changed after the loss and before the warning opens: the silver medal below shows that the
    // warning goes by the count of that moment, not by the 0 that the rush began with.
    VivraRush::Instance().medalCount = 2;
    game.Click("btnClose");
    game.Await("OutOfBubblesPopup");
    EXPECT_EQ(game.Text("msg"), "If you give up,\nyou will lose your\nMedal and\nAchivements!");
    EXPECT_EQ(game.Text("challengeCount"), "+1");
    EXPECT_EQ(game.Get("medalIcon").Get<Sprite>().PictureName(), "medal_silver");
    game.Click("btnClose");
    game.Click("btnRetry2");
    SkipVideo(game);
    game.Await("ReadyRibbonPopup");
    EXPECT_EQ(VivraRush::Instance().medalCount, 0);
    // A skipped video still starts the level again, only without the rocket that a watched one
    // loads.
    EXPECT_EQ(game.Ctrl().CurrentItemType(), BubbleType::Normal);
}

// Both warnings put a lone stake at the centre of the plate; with both at stake, the medal goes left and the
// challenge right.
TEST(Fail, BothWarningsPutTheStakesInTheirPlaces) {
    Attempt game;
    Attempt::ClearUpTo(40);
    Attempt::StartChallenge();
    Attempt::StartRush(1);
    game.Load({.board = Board("R G R G"), .number = 41});
    const Vec3 left{0.3f, -0.2f, -1}, center{1.2f, -0.2f, -1}, right{2.5f, -0.2f, -1};
    struct Case {
        bool daily;
        bool vivra;
        Vec3 challenge;
        Vec3 medal;
    };
    // An empty position belongs to the stake that is hidden in that case, and is not compared.
    const Case cases[] = {{true, true, right, left}, {true, false, center, {}}, {false, true, {}, center}};
    for (const char* popup : {"QuitLevelPopup", "OutOfBubblesPopup"}) {
        for (const Case& stake : cases) {
            const std::string which = fmt::format("{}, daily {}, vivra {}", popup, stake.daily, stake.vivra);
            Scene::ShowPopup(popup, Value::Dictionary{{"daily", stake.daily}, {"vivra", stake.vivra}, {"tryCount", 0}});
            game.Await(popup);
            const Node& root = game.Get(popup);
            // Find gives null when the popup is the other one, which picks the handler. The cast
            // to the shared base is needed because the two branches would otherwise have unrelated
            // types.
            const auto* quit = root.Find<QuitLevelPopupHandler>();
            const StakesWarning& warning =
                quit ? static_cast<const StakesWarning&>(*quit) : root.Get<OutOfBubblesPopupHandler>();
            const Node& challenge = warning.challengeIcon->Owner();
            const Node& medal = warning.medalIcon->Owner();
            EXPECT_EQ(challenge.IsActiveSelf(), stake.daily) << which;
            EXPECT_EQ(medal.IsActiveSelf(), stake.vivra) << which;
            if (stake.daily) EXPECT_EQ(challenge.LocalPosition(), stake.challenge) << which;
            if (stake.vivra) EXPECT_EQ(medal.LocalPosition(), stake.medal) << which;
            // The next round opens the same popup again, so this one must be gone by then.
            Scene::ClosePopup(popup);
            game.Wait(1);
        }
    }
}

TEST(Pause, RetriesAtOnceWithNothingAtStakeAndAsksOtherwise) {
    Attempt game;
    Attempt::ClearUpTo(40);
    Attempt::StartChallenge();
    game.Load({.board = Board("R G R G"), .number = 41});
    game.Tap("btnPause");
    game.Await("SettingPopup");
    game.Click("btnRetry");
    game.Await("ReadyRibbonPopup");
    EXPECT_FALSE(Settings().Has("level_play_time"));
    game.WaitForTurn();

    // The medal is what is now at stake, so leaving has to be confirmed first.
    Attempt::StartRush(1);
    // The order matters: btnPlay returns to the level with the medal kept, which the second round
    // checks at its start, and btnQuit ends the level. The single FailState event shows that only
    // the real quit is logged.
    for (const char* answer : {"btnPlay", "btnQuit"}) {
        EXPECT_EQ(VivraRush::Instance().medalCount, 1);
        game.PressBack();
        game.Click("btnQuit");
        game.Await("QuitLevelPopup");
        game.Click(answer);
    }
    EXPECT_EQ(game.Events("FailState", {Attempt::Level(41)->AnalyticsName(), "4_4", "4_4", "QUIT"}), 1);
    game.AwaitScene("LevelScene");
    EXPECT_EQ(VivraRush::Instance().medalCount, 0);
    EXPECT_TRUE(Settings().Has("level_play_time"));
}

// A close without an answer of the popup's kind, as a close under another name gives, must not strand the attempt.
TEST(Fail, APopupClosedWithoutAnAnswerCountsAsDeclined) {
    Attempt game;
    Attempt::ClearUpTo(40);
    Attempt::StartChallenge();
    Attempt::StartRush(1);
    // Closes the popup from outside with an empty result, and after a second expects the given
    // popup in front; an empty name means that none is left open.
    const auto closeWithoutAnswer = [&](const std::string& popup, const std::string& next) {
        game.Await(popup);
        Scene::ClosePopup(popup, {});
        game.Wait(1);
        EXPECT_EQ(game.Popup(), next) << "after " << popup;
    };
    game.Load({.board = Board("R G R G"), .number = 41});
    game.PressBack();
    game.Click("btnQuit");
    // To the quit question, no answer means staying, so play goes on.
    closeWithoutAnswer("QuitLevelPopup", "");
    EXPECT_EQ(game.Ctrl().State(), GAMESTATE::PLAY);

    game.Lose(41);
    closeWithoutAnswer("ContinuePopup", "OutOfBubblesPopup");
    closeWithoutAnswer("OutOfBubblesPopup", "FailPopup");
    // Giving up does not take the medal yet: it is still there while the fail popup is open, and
    // gone once that has closed.
    EXPECT_EQ(VivraRush::Instance().medalCount, 1);
    Scene::ClosePopup("FailPopup", {});
    game.AwaitScene("LevelScene");
    EXPECT_EQ(VivraRush::Instance().medalCount, 0);
}

class ExtraMovesOffer : public testing::Test {
protected:
    // Leaves three moves, and tells whether the offer comes.
    bool IsOffered(int number, int coins, bool isFirstAttempt = false) {
        Attempt::SetCoins(coins);
        Attempt::Level(number)->record().isFirstAttempt = isFirstAttempt;
        // Four moves less the one shot below leave the three at which the offer may come.
        game.Load({.board = Board("R G R G R G R G R G R"), .queue = "P", .moves = 4, .number = number});
        game.Shoot(80);
        game.Wait(1.1f);
        return game.Shows("rewardAddMove");
    }

    static int OffersLeft() { return Settings().GetInt(Director::kMoreBubbleCountKey); }

    Attempt game;
};

TEST_F(ExtraMovesOffer, ComesOnlyOnLaterLevelsTriedBeforeAndRunsOut) {
    // Each refusal breaks one condition of the case that passes: level 31 is too early, 150 coins
    // are one too many, and a first attempt does not count.
    EXPECT_FALSE(IsOffered(31, 0));
    EXPECT_FALSE(IsOffered(32, 150));
    EXPECT_FALSE(IsOffered(32, 149, true));
    ASSERT_TRUE(IsOffered(32, 149));
    game.Wait(5);
    EXPECT_FALSE(game.Shows("rewardAddMove"));

    ASSERT_TRUE(IsOffered(32, 149));
    EXPECT_EQ(game.Get("rewardAddMove").LocalScale().x, 0.8f);
    Settings().SetInt(Director::kMoreBubbleCountKey, 0);
    EXPECT_FALSE(IsOffered(32, 149));
}

TEST_F(ExtraMovesOffer, IsExplainedOnceAndSpentOnlyWhenItPays) {
    ASSERT_TRUE(IsOffered(32, 0));
    game.Tap("btnRewardAddMove");
    game.Await("RewardMoreBubblePopup");
    game.Click("btnWatch");
    WatchVideo(game);
    game.Wait(0.2f);
    // 4 moves, less 1 for the shot, plus 3 for the video make 6.
    EXPECT_EQ(game.Moves(), 6);
    EXPECT_EQ(OffersLeft(), 2);

    ASSERT_TRUE(IsOffered(32, 0));
    // The explanation came with the first tap, so this one goes straight to the video. Skipping it
    // leaves the three moves and uses up no offer.
    game.Tap("btnRewardAddMove");
    SkipVideo(game);
    EXPECT_EQ(game.Moves(), 3);

    ASSERT_TRUE(IsOffered(32, 0));
    // Cut off only after the offer has appeared, so that it is the tap that fails.
    device::Device::Get().config.online = false;
    game.Tap("btnRewardAddMove");
    game.Await("AlertPopup");
    EXPECT_EQ(game.Events("RewardAds", {"3MoreBubble", "Fail"}), 1);
    EXPECT_EQ(OffersLeft(), 2);
}

}  // namespace
