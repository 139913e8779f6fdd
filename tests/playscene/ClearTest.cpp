/*
 * Wins levels through Attempt and checks what a clear leaves behind: the level's record, the stars
 * counted into the star box, coins, medals, challenge progress, and where the popup's buttons
 * lead. A test first sets the progress it starts from, then wins, then reads the popup's texts and
 * the stored values. The star box fills at 20 stars and goes on with the rest, so most numbers
 * here are a star total and its remainder by 20. The last test feeds results straight to the win
 * streak without playing.
 */
#include "Attempt.h"
#include "core/Common.h"
#include "core/director/Director.h"
#include "meta/rush/VivraRush.h"
#include "playscene/rules/WinStreak.h"
#include "support/StoreFile.h"
#include "ui/mesh/Kit2dProgress.h"

namespace {

TEST(Clear, IsRecordedAndNextPlaysTheFollowingLevel) {
    Attempt game;
    Attempt::ClearUpTo(5);
    // ClearUpTo gave the earlier levels no stars, so the two won here are the whole total and the
    // bar runs from 0/20 to 2/20.
    game.Win(6, 2);
    const auto record = Attempt::Stored(6);
    EXPECT_EQ(record["isClear"], true);
    EXPECT_EQ(record["starCount"], 2);
    EXPECT_EQ(record["tryCount"], 1);
    EXPECT_EQ(record["bestScore"], game.Score());
    EXPECT_EQ(record["isFirstAttempt"], false);
    EXPECT_EQ(Attempt::Stored(7)["locked"], false);
    EXPECT_GT(Settings().GetFloat("level_play_time"), 2);
    EXPECT_EQ(game.Events("ClearState", {game.Stage(), "", "2", "1"}), 1);
    EXPECT_EQ(game.Events("LevelQuality", {game.Stage(), "1", "67.66"}), 1);
    EXPECT_EQ(game.Text("ClearPopup/title"), "Level 6");
    EXPECT_EQ(game.Text("ClearPopup/score"), text::Grouped(game.Score()));
    EXPECT_EQ(game.Text("progressText"), "0/20");
    // The label opens with the old count and takes the new stars only after they have flown in, so
    // it is read again later.
    game.Wait(3);
    EXPECT_EQ(game.Text("progressText"), "2/20");
    EXPECT_EQ(game.Played("clear_star2"), 1);
    EXPECT_EQ(game.Played("clear_star3"), 0);

    game.Click("btnNext");
    game.Await("ReadyRibbonPopup");
    game.WaitForTurn();
    // Level(7) is the same shared object that the screen must now hold, so this compares identity
    // and not just the number.
    EXPECT_EQ(game.Screen().currentlevel, Attempt::Level(7));
    EXPECT_EQ(game.Text("remainCount"), std::to_string(Attempt::Level(7)->boardCondition.moveCount));
}

TEST(Clear, APopupClosedWithoutAnAnswerGoesBackToTheMap) {
    Attempt game;
    Attempt::ClearUpTo(5);
    game.Win(6);
    game.Wait(3);
    // The empty arguments carry no choice of a button, and the way back to the map must not depend
    // on one.
    Scene::ClosePopup("ClearPopup", {});
    game.AwaitScene("LevelScene");
}

TEST(Clear, AReplayOnlyEverImprovesTheRecord) {
    Attempt game;
    // Six levels with two stars each make the 12 stars that the replay with one star must leave
    // unchanged.
    Attempt::ClearUpTo(6, 2);
    Attempt::Level(6)->record().bestScore = 99999;
    game.Win(6, 1);
    EXPECT_EQ(Attempt::Stored(6)["starCount"], 2);
    EXPECT_EQ(Attempt::Stored(6)["bestScore"], 99999);
    EXPECT_EQ(Progress::User().useStarCount, 12);
    game.Click("btnNext");
    game.WaitForTurn();

    game.Win(6, 3);
    // Only the gain over the old record is counted: three stars where there were two raise 12 to
    // 13.
    EXPECT_EQ(Progress::User().useStarCount, 13);
    // Replays of a cleared level log no clear event.
    EXPECT_EQ(game.Events("ClearState"), 0);
}

TEST(Clear, TheFirstBoxIsTaughtAndCloseUnlocksTheNextPackage) {
    Attempt game;
    // Level 10 is the last of the first package, so winning it fills the level box and completes
    // the package at once.
    Attempt::ClearUpTo(9);
    game.Win(10);
    game.Click("btnNext");
    EXPECT_EQ(game.Popup(), "ClearPopup") << "the tutorial is still due";
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("starBoxOpenTutorial"); }));
    // Neither Next nor the back key may leave the popup before the box has been opened.
    game.PressBack();
    EXPECT_EQ(game.Popup(), "ClearPopup");

    const int coins = Attempt::Count("coin");
    game.Click("btnLevelClearBox");
    game.Await("RewardPopup");
    game.Wait(2);
    game.Click("btnClaim");
    game.Click("btnQuit");
    game.Await("ClearPopup");
    // The size of the reward is left open; it only has to add coins.
    EXPECT_GT(Attempt::Count("coin"), coins);
    EXPECT_FALSE(game.Shows("starBoxOpenTutorial"));
    // Once claimed, the box points at its next goal, and its own popup must name the same level.
    EXPECT_EQ(game.Text("starText"), "level 20");
    game.Click("btnLevelClearBox");
    EXPECT_EQ(game.Text("LevelClearBoxPopup/levelText"), "level 20");
    game.PressBack();

    game.Click("btnClose");
    game.AwaitScene("LevelScene");
    EXPECT_TRUE(Root::Data()->packages[0]->record().isClear);
    EXPECT_FALSE(Root::Data()->packages[1]->record().locked);
    EXPECT_EQ(Attempt::Stored(11)["locked"], false);
}

TEST(Clear, AfterTheLastLevelNextLeadsToTheMap) {
    Attempt game;
    // levelNumber starts at zero while Win counts from one, hence the added one.
    const int last = Root::Data()->packages.back()->levels.back()->levelNumber + 1;
    Attempt::ClearUpTo(last - 1);
    Attempt::StartChallenge();
    game.Win(last);
    game.Click("btnNext");
    game.AwaitScene("LevelScene");
}

TEST(Clear, TheBonusCanBeSkippedButNotPaused) {
    Attempt game;
    // The many moves left over make the bonus long enough to be caught while it runs.
    game.Load({.board = Board(". . . . . R R"), .moves = 40, .number = 8});
    game.ShootAt({5, 1}, "R");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("tapToSkip"); }));
    game.Back();
    EXPECT_EQ(game.Popup(), "");
    // During the bonus the pause button does not pause: the tap counts as a skip, uses up the
    // remaining moves and brings the clear popup.
    game.Tap("btnPause");
    EXPECT_EQ(game.Popup(), "ClearPopup") << "a tap anywhere skips";
    EXPECT_EQ(game.Text("remainCount"), "0");
    // Waits beyond the time that the bonus would have taken, to see that the skipped ending does
    // not record a second try.
    game.Wait(6);
    EXPECT_EQ(Attempt::Stored(8)["tryCount"], 1);
}

TEST(Clear, EditPlayWritesNoRecord) {
    Attempt game;
    // Must be set before the win, since the clear itself decides whether anything is recorded.
    game.Screen().isEdit = true;
    game.Win(1);
    EXPECT_FALSE(Attempt::Level(1)->record().isClear);
    EXPECT_EQ(Progress::User().useStarCount, 0);
}

TEST(StarBox, IsPaidAtOnceAndHoldsThePopupUntilItIsClaimed) {
    Attempt game;
    // 19 stars and the three of this win make 22: the box fills at 20, pays 5 coins and keeps 2.
    Attempt::ClearUpTo(19, 1);
    Attempt::SetCoins(1000);
    game.Win(20);
    EXPECT_EQ(Attempt::Count("coin"), 1005);
    // The coins are in the wallet and in its stored form before the player has claimed anything;
    // claiming only plays the show.
    EXPECT_EQ(Attempt::StoredCount("coin"), 1005);
    game.Click("btnNext");
    // The unclaimed box holds the popup against Next and against the back key.
    game.PressBack();
    EXPECT_EQ(game.Popup(), "ClearPopup");

    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("btnClaim2"); }));
    // The figure on show stays at the old amount until the claim, although the wallet already has
    // 1005.
    EXPECT_EQ(game.Text("ClearPopup/top"), "1,000");
    game.Click("btnClaim2");
    // A second click must change nothing: the coin sound is expected five times in all, once for
    // each coin.
    game.Click("btnClaim2");
    game.Wait(1.6f);
    EXPECT_EQ(game.Text("ClearPopup/top"), "1,005");
    game.Wait(1);
    EXPECT_EQ(game.Played("common_getcoin"), 5);
    EXPECT_EQ(game.Text("progressText"), "2/20");
    game.Click("btnNext");
    EXPECT_EQ(game.Screen().currentlevel, Attempt::Level(21));
}

// What the bar draws, as a share of its length, against the count that its label gives: at the opening the stars
// counted before, and once the new ones have flown in the total. Its overlapping steps leave it a little short.
// `uncounted` stars of the records were never counted into the box: their clear's popup never opened.
struct BarCase {
    // The star total before the win is cleared times starsEach; the level after those is then won
    // with this many stars.
    int cleared, starsEach, stars;
    const char* before;
    const char* after;
    int uncounted = 0;
};

class StarBoxBar : public testing::TestWithParam<BarCase> {};

TEST_P(StarBoxBar, FillsAsFarAsItsLabelCounts) {
    const BarCase& c = GetParam();
    Attempt game;
    Attempt::ClearUpTo(c.cleared, c.starsEach);
    // Comes after ClearUpTo, which sets the count to the full total of the records.
    Progress::User().useStarCount -= c.uncounted;
    game.Win(c.cleared + 1, c.stars);
    Kit2dProgress& fill = game.Get("ClearPopup/progress/fill").Get<Kit2dProgress>();
    // The width of the mesh over the full width of the bar gives the filled share.
    const auto drawn = [&] { return fill.CurrentMesh().Bounds().Width() / fill.Size().x; };
    // Parsing stops at the slash, so "16/20" gives 16 and a share of 0.8.
    const auto counted = [&] { return std::stof(game.Text("progressText")) / Common::STAR_COLLECT_COUNT; };
    EXPECT_EQ(game.Text("progressText"), c.before);
    EXPECT_NEAR(drawn(), counted(), 0.005f);
    game.Wait(3);
    EXPECT_EQ(game.Text("progressText"), c.after);
    // The bounds are uneven: the bar may end up to 0.015 short of its label but hardly beyond it.
    EXPECT_LE(drawn(), counted() + 0.005f);
    EXPECT_GE(drawn(), counted() - 0.015f);
}

// 12 levels with three stars are 36, which shows as 16/20, and two more make 18/20. The last two
// cases lower the count to 0 and to 27 and must still show the same labels.
INSTANTIATE_TEST_SUITE_P(Saves, StarBoxBar,
                         testing::Values(BarCase{12, 3, 2, "16/20", "18/20"}, BarCase{10, 1, 3, "10/20", "13/20"},
                                         BarCase{5, 0, 1, "0/20", "1/20"}, BarCase{12, 3, 2, "16/20", "18/20", 36},
                                         BarCase{12, 3, 2, "16/20", "18/20", 9}));

// A clear whose popup never opened left its stars out of the box's count; the next clear that adds stars counts them,
// and opens the box that they filled.
TEST(StarBox, OpensForStarsOfAClearWhosePopupNeverOpened) {
    Attempt game;
    // The records hold 39 stars while the box has counted 30. The win brings the count to 41,
    // which passes 40 and so fills one box. The bar still opens at 19/20, from 39, and ends at
    // 1/20.
    Attempt::ClearUpTo(13, 3);
    Progress::User().useStarCount -= 9;
    Attempt::SetCoins(0);
    game.Win(14, 2);
    EXPECT_EQ(game.Text("progressText"), "19/20");
    game.Wait(3);
    EXPECT_EQ(game.Text("progressText"), "1/20");
    EXPECT_EQ(Attempt::Count("coin"), 10);
    EXPECT_EQ(Progress::User().useStarCount, 41);
}

// A clear popup that waits behind another popup opens after the clear's records have been saved. The stars that the
// clear added are counted into the star box, and the box they fill is paid, in that same save: what a kill leaves
// while the popup waits is read from the file, and holds the clear, its stars in the box and the box's coins.
TEST(StarBox, IsPaidInTheSaveOfTheClearAlsoWhenItsPopupMustWait) {
    Attempt game;
    Attempt::ClearUpTo(19, 1);
    Attempt::SetCoins(1000);
    // Puts a known state on the disk first, so that what is read from the file later can only have
    // come from the clear.
    Tarnwell::Wallet::Save();
    Progress::SaveUser();
    ASSERT_EQ(Settings().Save(), engine::SettingsStore::SaveResult::Written);
    const StoreFile disk(game.DataDir() / "settings.db");
    const auto stored = [&](const std::string& key) {
        // A key that is absent from the file reads as an empty object, so the defaults given
        // below, -1 and false, stand for "not stored".
        return nlohmann::json::parse(disk.Read(key).value_or("{}"), nullptr, false);
    };
    const std::string userKey = Root::Data()->userdata->key;
    ASSERT_EQ(stored(userKey).value("useStarCount", -1), 19);

    // Opens another popup as the clear starts, which the clear popup then has to wait behind.
    game.Ctrl().onPuzzleClearStart.SubscribeStatic(
        [](const PuzzleCtrl::Callback&) { Scene::ShowPopup("StarBoxPopup"); });
    // Win would wait for the clear popup, which cannot open yet.
    game.Clear(20);
    ASSERT_TRUE(game.WaitUntil([] { return Attempt::Level(20)->record().isClear; }));
    game.Await("StarBoxPopup");
    // Read while the clear popup is still waiting: the record, the 19 + 3 stars and the 5 coins
    // must be in the file together.
    EXPECT_EQ(stored(Attempt::Level(20)->key).value("isClear", false), true);
    EXPECT_EQ(stored(userKey).value("useStarCount", -1), 22);
    EXPECT_EQ(disk.Coins(), 1005);

    game.PressBack();
    game.Await("ClearPopup");
    // Though the box is already paid, the popup opens with the old count and the old coins and
    // plays the filling from there.
    EXPECT_EQ(game.Text("progressText"), "19/20");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("btnClaim2"); }));
    EXPECT_EQ(game.Text("ClearPopup/top"), "1,000");
    game.Click("btnClaim2");
    game.Wait(1.6f);
    EXPECT_EQ(game.Text("ClearPopup/top"), "1,005");
    game.Wait(1);
    EXPECT_EQ(Attempt::Count("coin"), 1005);
    // The claim must not pay the box a second time.
    EXPECT_EQ(disk.Coins(), 1005);
}

TEST(StarBox, AVideoTriplesItFromLevelThirty) {
    Attempt game;
    // 58 stars and three more pass 60, which fills a box.
    Attempt::ClearUpTo(29, 2);
    Attempt::SetCoins(0);
    game.Win(30);
    game.Click("btnDoubleReward");
    WatchVideo(game);
    // Three times the box's 10 coins, in spite of the button's name.
    EXPECT_EQ(game.Text("rewardCoinText"), "30");
    EXPECT_EQ(Attempt::Count("coin"), 30);
    EXPECT_EQ(game.Events("RewardAds", {"StarBox", "Receive"}), 1);
}

TEST(ClearPopup, BecomesCloseableOnAnImprovedReplayOfLevelTen) {
    Attempt game;
    // Level 10 is cleared already and has one star, so the win is a replay that adds two stars.
    // The box tutorial, which holds the popup on the first clear, must stay away.
    Attempt::ClearUpTo(10, 1);
    game.Win(10);
    game.Wait(3);
    EXPECT_FALSE(game.Shows("starBoxOpenTutorial"));
    game.Click("btnNext");
    EXPECT_EQ(game.Screen().currentlevel, Attempt::Level(11));
}

TEST(ClearPopup, RevealsANewMedalEvenWithoutAStar) {
    Attempt game;
    Attempt::ClearUpTo(40);
    Attempt::StartChallenge();
    // Starts with one medal that has not been shown yet; the win adds the second.
    Attempt::StartRush(1, false);
    game.Win(41, 0);
    const Sprite& medal = game.Get("ClearPopup/medal").Get<Sprite>();
    EXPECT_EQ(VivraRush::Instance().medalCount, 2);
    // The popup first shows the medal from before, though the count is already 2, and changes to
    // the new one after the rush popup has closed.
    EXPECT_EQ(medal.PictureName(), "medal_bronze_hanging");

    game.Await("VivraRushPopup");
    game.Wait(4);
    game.PressBack();
    EXPECT_EQ(medal.PictureName(), "medal_silver_hanging");
    game.Click("btnNext");
    EXPECT_EQ(game.Screen().currentlevel, Attempt::Level(42));
}

TEST(ClearPopup, CountsTheChallengeAndLetsItsRewardBeClaimed) {
    // Two days after the Sunday is a Tuesday, whose challenge counts wins with three stars up to
    // five.
    Attempt game({.now = Attempt::Sunday().AddDays(2)});
    Attempt::ClearUpTo(31);
    Attempt::StartChallenge(3);
    game.Win(32);
    EXPECT_EQ(game.Text("dailyChallengeCount"), "4/5");
    EXPECT_EQ(game.Events("DailyQuest", {"Star3", "False", "4/5", "1"}), 1);
    game.Click("btnNext");
    game.WaitForTurn();

    game.Win(33);
    // The second win brings the count from 4 to 5, which opens the reward; once it is claimed, the
    // challenge leaves the popup.
    EXPECT_TRUE(game.Shows("dailyChallengeOpen"));
    game.Click("btnDailyChallenge");
    game.Click("btnClaim");
    game.Await("ClearPopup");
    EXPECT_FALSE(game.Shows("ClearPopup/dailyChallenge"));
}

TEST(WinStreak, MovesOnlyOnLaterLevelsThatWereNeverCleared) {
    // Plays no level; it is here for the settings that the streak is kept in.
    const Game game;
    const struct {
        int number, before;
        bool isWin, wasClear;
        int after;
    } cases[] = {{60, -3, true, false, 0},   {60, 5, true, false, 5},   {60, 1, true, false, 2},
                 {60, 2, false, false, 0},   {51, 0, false, false, -1}, {50, 0, false, false, 0},
                 {60, -5, false, false, -5}, {60, 1, true, true, 1}};
    // A win raises the streak, from 1 to 2, stays at 5, and lifts a negative one to 0. A loss
    // drops 2 to 0 and 0 to -1, and stays at -5. Level 50 and a level cleared before leave it as
    // it was.
    for (const auto& c : cases) {
        Data::Level level;
        level.key = "level";
        // The cases count from one and levelNumber from zero, so the edge between levels 50 and 51
        // lies between 49 and 50 here.
        level.levelNumber = c.number - 1;
        level.record().isClear = c.wasClear;
        // Written anew for each case, so no case depends on the one before it.
        Settings().SetInt("VICTORY_COUNT", c.before);
        c.isWin ? WinStreak::RecordWin(level) : WinStreak::RecordLoss(level);
        EXPECT_EQ(Settings().GetInt("VICTORY_COUNT"), c.after) << "level " << c.number << " from " << c.before;
    }
}

}  // namespace
