/*
 * Plays the map's timed offers and rewards through their popups: the daily reward, the daily
 * challenge, the rush, the level clear box and the free coins. A test seeds the settings and the
 * clock, enters the map, then taps, goes back or moves the clock. It checks what is on screen
 * against what is stored and what the player holds. Many cases claim twice, leave halfway or cross
 * midnight, because a reward and the mark that it was taken have to change together. Where the
 * saved state itself matters, the settings file is read beside the settings in memory.
 */
#include "data/DataContainer.h"
#include "meta/StoredTime.h"
#include "meta/events/RewardPopupHandler.h"
#include "meta/rush/VivraRush.h"
#include "meta/rush/VivraRushPopupHandler.h"
#include "support/MapGame.h"
#include "support/StoreFile.h"
#include "ui/mesh/Kit2dProgress.h"
#include "ui/scene/Scene.h"

namespace {

using Store = engine::SettingsStore;

constexpr const char* kOffline = R"({"online": false, "failures": ["ads", "fallbackAds"]})";

// On Wednesday 4 March, whose challenge is 100 blue bubbles.
GameSetup ChallengeAt(int reached) {
    // The count is captured by value, since the setup runs this after the function has returned.
    return {.prepare = [reached](Store& store) {
        store.SetString("CHALLENGE_DAY", "2026/03/04");
        store.SetInt("CHALLENGE_REACH_COUNT", reached);
    }};
}

TEST(MapEntry, QueuesAllThatIsDueInOrder) {
    const auto skippedLevel25 = [](Store& store) { store.SetString("level24", R"({"locked":false})"); };
    MapGame game({.cleared = 40, .coins = 150, .isSettled = false},
                 {.prepare = skippedLevel25, .now = {2026, 3, 4, 18}});
    // The popups come one at a time, each after the last is dismissed. The starter pack's button
    // stays hidden until its own popup, the last in the queue, has closed.
    for (const char* popup : {"DailyPopup", "VivraRushPopup", "DailyChallengePopup", "StarterBundlePopup"}) {
        game.ExpectPopup(popup);
        EXPECT_FALSE(game.Shows("btnStarterPack"));
        game.GoBack();
    }
    game.ExpectPopup("");
    // The buttons stack downwards at an even 2.91 apart: -2.7, -5.61, -8.52.
    EXPECT_NEAR(game.Get("btnChallenge").LocalPosition().y, -2.7f, 1e-4f);
    EXPECT_NEAR(game.Get("btnVivraRush").LocalPosition().y, -5.61f, 1e-4f);
    EXPECT_NEAR(game.Get("btnStarterPack").LocalPosition().y, -8.52f, 1e-4f);
}

TEST(MapEntry, OffersNothingJustShortOfEachGate) {
    struct Case {
        const char* what;
        MapPlayer player;
        DateTime now;
    };
    // Each player misses an offer by one condition, such as 0:59 for a challenge that opens at
    // 1:00.
    const Case cases[] = {
        {"level 5 and 150 coins", {.cleared = 4, .coins = 151, .isSettled = false}, {2026, 3, 4, 12}},
        {"level 18 on a Saturday", {.cleared = 16}, {2026, 3, 7, 12}},
        {"level 30", {.cleared = 29}, {2026, 3, 4, 19}},
        {"the first hour", {.cleared = 40}, {2026, 3, 4, 0, 59}},
        {"levels left to play", {.cleared = 50, .levelCount = 50}, {2026, 3, 4, 19}},
    };
    for (const Case& gate : cases) {
        RunApart([&] {
            MapGame game(gate.player, {.now = gate.now});
            // An absent popup proves something only after it has had time to open.
            game.Wait(0.5f);
            EXPECT_EQ(game.Popup(), "") << gate.what;
        });
    }
}

TEST(DailyReward, ReadsMalformedTextsAndPaysNothingOnceUsedUp) {
    // Two flags stand where seven belong, and the time cannot be parsed. The missing flags read as
    // unclaimed, so day three is today's, and the claim writes the list back in full.
    const auto prepare = [](Store& store) {
        store.SetString("REWARD", "1,1");
        store.SetString("REWARD_TIME", "soon");
    };
    MapGame game({.cleared = 5, .coins = 0}, {.prepare = prepare});
    EXPECT_TRUE(game.Shows("day2/checkIcon") && game.Shows("day3/today") && game.Shows("day4/item") &&
                game.Shows("day5/rewardBox"));
    game.Click("btnClaim");
    game.ExpectPopup("");
    EXPECT_EQ(Settings().GetString("REWARD"), "1,1,1,0,0,0,0");
    EXPECT_EQ(game.Held(), 40);
    EXPECT_EQ(game.Held("rocket"), 1);

    // With all seven days used up, the popup is opened by hand; its claim just closes it, and the
    // balance stays at 40.
    Settings().SetString("REWARD", "1,1,1,1,1,1,1");
    game.Open("DailyPopup");
    game.Click("btnClaim");
    EXPECT_EQ(game.Popup(), "");
    EXPECT_EQ(game.Held(), 40);
}

TEST(DailyReward, IsMarkedOnlyWithItsGiftsSoAPopupClosedBeforeTheClaimComesBack) {
    // Without the row the ladder starts afresh at day one.
    MapGame game({.cleared = 5, .coins = 0}, {.prepare = [](Store& store) { store.Remove("REWARD"); }});
    game.ExpectPopup("DailyPopup");
    EXPECT_FALSE(Settings().Has("REWARD") || Settings().Has("REWARD_TIME"));
    // As the test agent's scene change does.
    Scene::ClosePopup("DailyPopup");
    game.ExpectPopup("");
    Scene::ChangeTo("LevelScene");
    game.ExpectPopup("DailyPopup");
    EXPECT_TRUE(game.Shows("day1/today"));

    // Going back claims, unlike the direct close above: it marks day one and pays its 20 coins.
    game.GoBack();
    EXPECT_EQ(Settings().GetString("REWARD"), "1,0,0,0,0,0,0");
    EXPECT_TRUE(Settings().GetString("REWARD_TIME").starts_with("2026/03/04 "));
    EXPECT_EQ(game.Held(), 20);
    game.Wait(2);
    Scene::ChangeTo("LevelScene");
    game.Wait(1);
    EXPECT_NE(game.Popup(), "DailyPopup");
}

// A store that refuses one of the two rows must keep neither: a day used up without its gifts is lost, and gifts
// stored without the day are paid again.
TEST(DailyReward, IsMarkedAndPaidInOneSaveThatARefusedRowCannotSplit) {
    MapGame game({.cleared = 5, .coins = 0}, {.prepare = [](Store& store) { store.Remove("REWARD"); }});
    game.ExpectLog("The settings could not be saved: refused");
    game.ExpectPopup("DailyPopup");
    StoreFile file(game.DataDir() / "settings.db");
    for (const char* refused : {"REWARD", "wallet_inventory"}) {
        // The file shows what was really saved; the settings in memory already hold the claim when
        // the save is refused.
        const std::optional<std::string> flags = file.Read("REWARD");
        const int coins = file.Coins();
        file.Refuse(refused);
        game.GoBack();
        game.Wait(2);
        EXPECT_EQ(file.Read("REWARD"), flags) << refused;
        EXPECT_EQ(file.Coins(), coins) << refused;

        file.Allow();
        // Both changes are still in memory, so one save stores them together once the row is
        // allowed.
        Settings().Save();
        EXPECT_NE(file.Read("REWARD"), flags) << refused;
        EXPECT_GT(file.Coins(), coins) << refused;
        game.Click("Alert/btnPositive");
        // Today's reward is already taken, so the popup has to be opened by hand. This second pass
        // claims day two, which brings the total to 20 + 30 = 50 coins.
        game.Open("DailyPopup");
    }
    EXPECT_EQ(file.Read("REWARD"), "1,1,0,0,0,0,0");
    EXPECT_EQ(file.Coins(), 50);
}

// The day belongs to the opening: a popup opened before midnight and claimed after it leaves the new day its own.
TEST(DailyReward, OpenedBeforeMidnightAndClaimedAfterStoresTheOpeningSoTheNewDayIsOfferedToo) {
    const DateTime opening(2026, 3, 4, 23, 59, 50);
    MapGame game({.cleared = 5, .coins = 0}, {.prepare = [](Store& store) { store.Remove("REWARD"); }, .now = opening});
    game.ExpectPopup("DailyPopup");
    // Fifteen seconds from 23:59:50 lead to about 00:00:05 on 5 March; the assertion below makes
    // sure that midnight has passed before the claim.
    game.Wait(15);
    ASSERT_EQ(Clock::Today().Format("yyyy/MM/dd"), "2026/03/05");
    game.GoBack();
    game.Wait(2);
    // The last digit is left open, as the popup may open some seconds after the start.
    EXPECT_TRUE(Settings().GetString("REWARD_TIME").starts_with("2026/03/04 23:59:5"))
        << Settings().GetString("REWARD_TIME");

    Scene::ChangeTo("LevelScene");
    game.ExpectPopup("DailyPopup");
    game.GoBack();
    game.Wait(2);
    EXPECT_EQ(Settings().GetString("REWARD"), "1,1,0,0,0,0,0");
    EXPECT_EQ(game.Held(), 50);
}

// A claim at a time ahead of the clock counts as a claim now: the next day comes tomorrow, not at that time.
TEST(DailyReward, AClaimStoredAheadOfTheClockHoldsTheNextDayBackOnlyUntilTomorrow) {
    MapGame game({.cleared = 5, .coins = 0}, {.prepare = [](Store& store) { store.Remove("REWARD"); }});
    StoreFile file(game.DataDir() / "settings.db");
    game.GoBack();
    game.ExpectPopup("");
    // Entering the map pulls a time ahead of the clock back to now, in the file too. Today's offer
    // stays withheld, and a minute after the next midnight the following day is due.
    for (const char* ahead : {"9999/12/31 23:59:59", "2027/03/04 12:00:00"}) {
        const std::string flags = Settings().GetString("REWARD");
        Settings().SetString("REWARD_TIME", ahead);
        Settings().Save();
        Scene::ChangeTo("LevelScene");
        game.Wait(1);
        EXPECT_NE(game.Popup(), "DailyPopup") << ahead;
        const std::string stored = file.Read("REWARD_TIME").value_or("");
        EXPECT_EQ(stored.substr(0, 10), Clock::Today().Format("yyyy/MM/dd")) << ahead;
        EXPECT_LE(StoredTime::Parse(stored), Clock::Now());

        game.SkipTo(Clock::Today().AddDays(1).AddMinutes(1));
        Scene::ChangeTo("LevelScene");
        game.ExpectPopup("DailyPopup");
        game.GoBack();
        game.ExpectPopup("");
        EXPECT_NE(Settings().GetString("REWARD"), flags) << ahead;
    }
    // Earlier today still counts as today.
    Settings().SetString("REWARD_TIME", StoredTime::Format(Clock::Today()));
    Scene::ChangeTo("LevelScene");
    game.Wait(1);
    EXPECT_NE(game.Popup(), "DailyPopup");
    // Day one was claimed before the loop and one more day in each of its two passes; the last
    // entry adds none.
    EXPECT_EQ(Settings().GetString("REWARD"), "1,1,1,0,0,0,0");
}

TEST(DailyChallenge, PlayOpensTheNextLevel) {
    MapGame game({.cleared = 30}, ChallengeAt(60));
    EXPECT_EQ(game.Text("challengeText"), "60/100");
    game.Click("btnChallenge");
    EXPECT_EQ(game.Text("challengeTitle"), "Blue Cloud");
    EXPECT_EQ(Settings().GetInt("CHALLENGE_SHOW_TODAY"), 1);
    game.Click("DailyChallengePopup/btnPlay");
    game.ExpectPopup("ReadyPopup");
    // With 30 levels cleared, the next one to play is the first of the third package.
    EXPECT_EQ(Root::Data()->currentLevel, Root::Data()->packages[2]->levels[0]);
}

TEST(DailyChallenge, PaysOnceHoweverThePayoutIsLeft) {
    // A count beyond the target is shown as the target: 120 of 100 reads 100/100.
    MapGame game({.cleared = 30, .coins = 0}, ChallengeAt(120));
    EXPECT_EQ(game.Text("challengeText"), "100/100");
    game.Click("btnChallenge");
    game.Wait(1);
    game.Tap("btnClaim");
    // Leaving right after the tap comes before the credit, so nothing is paid and the challenge
    // can still be claimed.
    game.Back();
    game.Wait(1);
    EXPECT_EQ(game.Held(), 0) << "left before the coins were credited";

    game.Click("btnChallenge");
    game.Click("btnClaim");
    game.Tap("btnClaim");
    game.Back();
    game.ExpectPopup("", 0.5f);
    EXPECT_FALSE(game.Shows("btnChallenge"));

    game.Open("DailyChallengePopup");
    EXPECT_FALSE(game.Shows("btnClaim"));
    // Sending the message reaches the handler although its button is hidden. The handler must
    // refuse by itself, or the total would rise above 30.
    game.Get("DailyChallengePopup").Send("OnClickClaim");
    game.Wait(4);
    EXPECT_EQ(game.Held(), 30);
}

TEST(DailyChallenge, LeftOpenOvernightTurnsToTheNewDay) {
    MapGame game({.cleared = 30}, ChallengeAt(100));
    game.Click("btnChallenge");
    // At 0:30 no challenge is on offer yet; at 1:00 Thursday's begins with a target of 50, and the
    // 100 bubbles of Wednesday do not carry over.
    game.SkipTo({2026, 3, 5, 0, 30});
    game.SkipTo({2026, 3, 5, 1, 0});
    EXPECT_EQ(game.Text("progressText"), "0/50");
    EXPECT_FALSE(game.Shows("btnClaim"));
}

TEST(DailyChallenge, LockedButtonComesBackAfterTheFirstHour) {
    // Twelve cleared levels are short of both locks, so the buttons return with the level they
    // need, and clicking them opens neither popup.
    MapGame game({.cleared = 12}, {.now = {2026, 3, 4, 0, 30}});
    EXPECT_FALSE(game.Shows("btnChallenge"));
    game.SkipTo({2026, 3, 4, 1});
    EXPECT_EQ(game.Text("challengeText"), "Win LV.30");
    EXPECT_EQ(game.Text("luckySpinText"), "Win LV.20");
    game.Click("btnChallenge");
    game.Click("btnLuckySpin");
    EXPECT_NE(game.Popup(), "DailyChallengePopup");
    EXPECT_NE(game.Popup(), "LuckySpinPopup");
}

TEST(Rush, IsStoredInItsFixedFormAndReadLeniently) {
    // On Monday at 19:30 the rush that began at 18:00 is running. It lasts 47 hours, so the stored
    // day is its end, Wednesday at 17:00.
    Game game({.boot = Boot::EngineOnly, .now = {2026, 3, 2, 19, 30}});
    VivraRush rush;
    rush.SaveData();
    // The whole text is compared, so the order of the keys, the spacing and the quoted numbers and
    // booleans are part of the format. The medal list is absent until the rush is initialized.
    EXPECT_EQ(Settings().GetString("VIVRARUSH"),
              R"({"vivraRushDay":"0001/01/01 00:00:00", "medalCount":"0", "showToday":"False"})");
    rush.Initialize();
    EXPECT_EQ(Settings().GetString("VIVRARUSH"), R"({"vivraRushDay":"2026/03/04 17:00:00", "medalCount":"0", )"
                                                 R"("showToday":"False", "showMedal":[ "False", "False", "False" ]})");

    // Odd values are mended one by one: 9 medals are capped at 3, "yes" counts as true, letter
    // case is ignored, and the missing third medal reads as not shown.
    Settings().SetString("VIVRARUSH", R"({"medalCount": "9", "showToday": "yes", "showMedal": ["TRUE", "fAlSe"]})");
    const VivraRush odd;
    EXPECT_EQ(odd.medalCount, 3);
    EXPECT_TRUE(odd.showToday);
    EXPECT_EQ(odd.showMedal, std::vector({true, false, false}));

    // Unreadable text resets the end time instead of keeping the one from before.
    rush.LoadData("{broken");
    EXPECT_EQ(rush.EndTime(), DateTime());
}

TEST(Rush, AwardsANewMedalOnceAndTakesItOffTheMarkerAtTheEnd) {
    GameSetup setup = ChallengeAt(0);
    // The earlier step is copied into the capture before the assignment replaces it; calling it
    // through the setup would make the lambda call itself.
    setup.prepare = [challenge = setup.prepare](Store& store) {
        challenge(store);
        // Two medals are earned but only the first has been shown, so the second is due for its
        // award.
        store.SetString("VIVRARUSH", R"({"vivraRushDay":"2026/03/04 17:00:00", "medalCount":"2", "showToday":"True",
                                         "showMedal":["True", "False", "False"]})");
    };
    MapGame game({.cleared = 42}, setup);
    EXPECT_EQ(game.Get("me/medal").Get<Sprite>().PictureName(), "medal_silver_hanging");

    game.Tap("btnVivraRush");
    const auto& popup = game.Get("VivraRushPopup").Get<VivraRushPopupHandler>();
    EXPECT_EQ(popup.progress->Percent(), 19);
    // A newly built rush reads the settings, so this shows that the medal is marked at the
    // opening, and a game ended during the award would not repeat it.
    EXPECT_TRUE(VivraRush().showMedal[1]) << "stored before the award has played";
    // Closing is ignored while the award plays and the progress climbs from 19 to 53 percent.
    game.Click("btnClose");
    EXPECT_EQ(game.Popup(), "VivraRushPopup");
    game.Wait(0.6f);
    EXPECT_EQ(popup.progress->Percent(), 53);
    EXPECT_NEAR(popup.arrow->LocalPosition().y, -0.06f, 1e-3f);
    game.Click("btnClose");

    game.Tap("btnVivraRush");
    EXPECT_TRUE(game.Shows("medalSprite"));
    game.Click("btnClose");
    // The second opening shows the medal without another award, so the sound has still played
    // once.
    EXPECT_EQ(game.Played("clear_vivrarush"), 1);

    game.SkipTo({2026, 3, 4, 16, 59, 58});
    // The last digit is left open because frames have passed since the skip.
    EXPECT_EQ(game.Text("vivraRushText").substr(0, 7), "00:00:0");
    game.Wait(1);
    EXPECT_FALSE(game.Shows("btnVivraRush"));
    EXPECT_FALSE(game.Shows("me/medal"));
}

TEST(LevelClearBox, HasFixedRewardsAndThenDrawnOnes) {
    const std::array fixed{10, 10, 15, 15, 20};
    for (int box = 1; box <= 5; ++box) EXPECT_EQ(RewardPopupHandler::DrawReward(box), fixed[box - 1]);

    std::map<int, int> drawn;
    for (int i = 0; i < 10000; ++i) ++drawn[RewardPopupHandler::DrawReward(6)];
    // The odds are 50, 30 and 20 percent. The widest spread has a standard deviation of 50, the
    // root of 10000 * 0.5 * 0.5, so a margin of 200 leaves room for four of them.
    EXPECT_NEAR(drawn[10], 5000, 200);
    EXPECT_NEAR(drawn[15], 3000, 200);
    EXPECT_NEAR(drawn[20], 2000, 200);
}

TEST(LevelClearBox, IsCountedOnceAndPaidAgainForAVideo) {
    MapGame game({.cleared = 12, .coins = 0}, {.deviceJson = "{}"});
    game.Click("btnLevelClearBox");
    game.GoBack();
    EXPECT_TRUE(game.Shows("levelClearBoxOpen")) << "leaving before the claim keeps the box";

    game.Click("btnLevelClearBox");
    game.Wait(0.5f);
    // The second click and the back key must not pay again or skip the offer of a video.
    game.Click("btnClaim");
    game.Click("btnClaim");
    game.Back();
    game.Wait(1.5f);
    EXPECT_EQ(game.Text("RewardPopup/top"), "10");

    // A skipped video pays nothing and leaves the offer open; the watched one pays the box's 10
    // coins a second time, making 20, while the box is counted once.
    game.Tap("btnOpen");
    SkipVideo(game);
    game.Tap("btnOpen");
    WatchVideo(game);
    game.Wait(1.1f);
    game.Click("btnClaim");
    game.ExpectPopup("");
    EXPECT_EQ(game.Held(), 20);
    EXPECT_EQ(Settings().GetInt("LevelClearBox"), 1);
    EXPECT_EQ(game.Text("levelClearBoxText"), "level 20");
    for (const char* step : {"Show", "Cancel", "Receive", "Hide"}) {
        EXPECT_EQ(game.Reported(std::string("RewardAds v1:VivraBox v2:") + step), 1) << step;
    }
    game.Click("btnLevelClearBox");
    EXPECT_EQ(game.Popup(), "LevelClearBoxPopup");
}

TEST(FreeCoins, FollowTheStoreUntilTheDaysChancesAreSpent) {
    MapGame game({.coins = 0}, {.deviceJson = "{}"});
    for (int chances = 3; chances > 0; --chances) {
        game.ExpectPopup("");
        // Closing the store is what brings up the free coins, as long as chances remain.
        game.Click("btnStore");
        game.Click("StorePopup/btnClose");
        EXPECT_EQ(game.Text("chanceCount"), fmt::format("Chance: {}/3", chances));
        game.Tap("btnWatch");
        WatchVideo(game);
        // Another tap after the video must not start one more: three chances give three
        // impressions.
        game.Tap("btnWatch");
    }
    game.Wait(2);
    EXPECT_EQ(game.Text("FreeCoinsPopup/desc"), "Come back tomorrow\nto earn coins again!");
    // With no chances left, a message straight to the handler must add neither a video nor coins,
    // so the total stays at 3 * 30 = 90.
    game.Get("FreeCoinsPopup").Send("OnClickWatch");
    game.Click("btnOK");
    EXPECT_EQ(game.Reported("RewardAds v1:FreeCoins v2:Impression"), 3);
    EXPECT_EQ(game.Text("btnCoins"), "90");

    game.Click("btnStore");
    game.Click("StorePopup/btnClose");
    EXPECT_EQ(game.Popup(), "");
}

TEST(FreeCoins, CostNoChanceWithoutANetwork) {
    MapGame game({}, {.deviceJson = kOffline});
    game.Open("FreeCoinsPopup");
    // The failed attempt ends in an alert, and all three chances are still there.
    game.Click("btnWatch");
    game.Click("AlertPopup/btnOk");
    game.Click("FreeCoinsPopup/btnClose");
    EXPECT_EQ(game.Popup(), "");
    EXPECT_EQ(Settings().GetInt("FREE_COIN_COUNT"), 3);
}

}  // namespace
