#include <fmt/format.h>

#include "meta/StoredTime.h"
#include "meta/WeightedPick.h"
#include "meta/spin/PrizeWheel.h"
#include "support/MapGame.h"
#include "support/StandIns.h"
#include "support/StoreFile.h"
#include "ui/scene/Scene.h"

namespace {

constexpr const char* kOffline = R"({"online": false, "failures": ["ads", "fallbackAds"]})";

void WaitForPrize(MapGame& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("LuckySpinPopup/btnClaim"); }, 7));
}

// Opens the popup on a due free spin.
void OpenReady(MapGame& game) {
    Settings().SetString("SPIN_REWARD_TIME", "NONE");
    Settings().Save();
    game.Click("btnLuckySpin");
    ASSERT_TRUE(game.Shows("btnStop"));
}

int SectorUnderPointer(MapGame& game) {
    const std::vector<Node*>& parts = game.Get("wheel").Children();
    const auto height = [](const Node* part) { return part->FindChild("icon") ? part->Child("icon").Position().y : 0; };
    return text::ToInt(std::ranges::max(parts, {}, height)->Name().substr(std::size("sector") - 1)).value();
}

TEST(PrizeWheel, DrawsByWealthAndAlwaysTurnsForwards) {
    const std::array<std::array<int, 3>, 6> draws{
        {{99, 1, 0}, {99, 4, 2}, {99, 31, 7}, {100, 1, 1}, {100, 4, 2}, {100, 31, 7}}};
    for (const auto& [coins, draw, sector] : draws) {
        EXPECT_EQ(WeightedPick(PrizeWheel::WeightsFor(coins), draw), sector) << coins << " coins, draw " << draw;
    }
    EXPECT_FLOAT_EQ(PrizeWheel::TurnBetween(350, 45), 415);
    EXPECT_FLOAT_EQ(PrizeWheel::TurnBetween(10, 315), 665);
}

TEST(LuckySpin, FirstWinsAHundredCoinsAndAVideoEarnsOneMoreSpin) {
    MapGame game({.cleared = 20, .coins = 0}, {.deviceJson = "{}"});
    game.Click("btnLuckySpin");
    game.Click("btnStop");
    game.GoBack();
    WaitForPrize(game);
    // The draw uses the free spin up and owes its prize; the claim pays it and owes nothing more.
    const std::string nextFree = Settings().GetString("SPIN_REWARD_TIME");
    EXPECT_NEAR((StoredTime::Parse(nextFree) - Clock::Now()).TotalHours(), 12, 0.01);
    EXPECT_EQ(Settings().GetString("SPIN_PRIZE_OWED"), "free 0");
    game.Click("btnClaim");
    game.Click("btnClaim");
    game.Wait(2);
    EXPECT_EQ(game.Held(), 100);
    EXPECT_FALSE(Settings().Has("SPIN_PRIZE_OWED"));
    EXPECT_EQ(Settings().GetString("SPIN_REWARD_TIME"), nextFree);

    game.Click("LuckySpinPopup/btnClose");
    game.GoBack();
    game.ExpectPopup("LuckySpinPopup");
    game.Tap("btnWatch");
    WatchVideo(game);
    WaitForPrize(game);
    const int sector = SectorUnderPointer(game);
    const int before = game.Held(PrizeWheel::itemIds[sector]);
    game.Click("btnClaim");
    game.Wait(3);
    EXPECT_EQ(game.Held(PrizeWheel::itemIds[sector]), before + PrizeWheel::itemCounts[sector]);
    EXPECT_EQ(Settings().GetString("SPIN_REWARD_TIME"), nextFree);
    EXPECT_TRUE(game.Shows("againText"));

    // The wait runs out while the popup is open: the next spin is a free one again, and starts the next wait.
    game.SkipTo(StoredTime::Parse(nextFree));
    game.Click("btnStop");
    WaitForPrize(game);
    EXPECT_GT(StoredTime::Parse(Settings().GetString("SPIN_REWARD_TIME")), Clock::Now().AddHours(11));
    game.Click("btnClaim");
    game.Wait(3);
    EXPECT_FALSE(Settings().Has("SPIN_PRIZE_OWED"));
    game.Click("LuckySpinPopup/btnClose");
    game.Click("DontMissPopup/btnLeave");
    game.ExpectPopup("");
    EXPECT_FALSE(game.Shows("luckySpinClick"));
    EXPECT_EQ(game.Text("luckySpinText").substr(0, 5), "11:59");
}

TEST(LuckySpin, ClosingOnThePrizePaysWhatThePointerShowsInEverySector) {
    MapGame game({.cleared = 20}, {.deviceJson = kOffline});
    std::set<int> seen;
    for (int spin = 0; spin < 100 && seen.size() < PrizeWheel::MAX_COUNT; ++spin) {
        game.Click("btnLuckySpin");
        game.Tap("btnStop");
        WaitForPrize(game);
        const int sector = SectorUnderPointer(game);
        const int before = game.Held(PrizeWheel::itemIds[sector]);
        game.Get("LuckySpinPopup").Send("OnClickClose");
        game.Tap("btnClaim");
        game.ExpectPopup("");
        ASSERT_EQ(game.Held(PrizeWheel::itemIds[sector]), before + PrizeWheel::itemCounts[sector]) << sector;
        seen.insert(sector);
        Settings().SetString("SPIN_REWARD_TIME", "garbled");
    }
    EXPECT_EQ(seen.size(), 8u);
}

// The draw, and later the grant, each store two rows. A store that refuses either row must keep neither of them: a
// spin used up without its prize loses the prize, and a prize paid but still owed is paid again.
TEST(LuckySpin, TheDrawAndTheGrantAreEachStoredInOneSaveThatARefusedRowCannotSplit) {
    MapGame game({.cleared = 20}, {.deviceJson = kOffline});
    game.ExpectLog("The settings could not be saved: refused");
    StoreFile file(game.DataDir() / "settings.db");
    const auto expectRefusedThenKept = [&](const char* refused, const char* key1, const char* key2, auto act) {
        const std::optional<std::string> before1 = file.Read(key1), before2 = file.Read(key2);
        file.Refuse(refused);
        act();
        EXPECT_EQ(file.Read(key1), before1) << refused << " refused, " << key1 << " stored alone";
        EXPECT_EQ(file.Read(key2), before2) << refused << " refused, " << key2 << " stored alone";
        file.Allow();
        Settings().Save();
        EXPECT_NE(file.Read(key1), before1) << key1;
        EXPECT_NE(file.Read(key2), before2) << key2;
        game.Click("Alert/btnPositive");
    };
    const std::array<std::array<const char*, 2>, 2> refusals{
        {{"SPIN_REWARD_TIME", "wallet_inventory"}, {"SPIN_PRIZE_OWED", "SPIN_PRIZE_OWED"}}};
    for (const auto& [atDraw, atGrant] : refusals) {
        OpenReady(game);
        expectRefusedThenKept(atDraw, "SPIN_REWARD_TIME", "SPIN_PRIZE_OWED", [&] { game.Click("btnStop"); });
        WaitForPrize(game);
        expectRefusedThenKept(atGrant, "wallet_inventory", "SPIN_PRIZE_OWED", [&] {
            game.Click("btnClaim");
            game.Wait(3);
        });
        EXPECT_FALSE(file.Read("SPIN_PRIZE_OWED"));
        game.Click("LuckySpinPopup/btnClose");
        game.ExpectPopup("");
    }
}

// Each game ends as a kill does while the wheel turns: first on the free spin, then on the one that a video bought.
TEST(LuckySpin, APrizeDrawnBeforeTheGameEndedIsShownForItsClaimAtTheNextOpeningAndPaidOnce) {
    TempDir data;
    // A minute apart, as a clock that has not been set back.
    const auto setup = [&](int run) {
        return GameSetup{.dataDir = data.Path(), .deviceJson = "{}", .now = DateTime(2026, 3, 4, 12, run, 0)};
    };
    const auto owed = [&] { return StoreFile(data / "settings.db").Read("SPIN_PRIZE_OWED").value_or(""); };
    const auto sectorOf = [](const std::string& owedText) { return owedText.back() - '0'; };
    // Sees the owed prize at the opening, claims it, and gives what it paid.
    const auto claimOwed = [&](MapGame& game, const std::string& owedText) {
        // The map calls for the owed prize, though the next free spin lies hours ahead.
        EXPECT_TRUE(game.Shows("luckySpinClick"));
        game.Click("btnLuckySpin");
        EXPECT_FALSE(game.Shows("btnStop"));
        WaitForPrize(game);
        const int sector = sectorOf(owedText);
        EXPECT_EQ(SectorUnderPointer(game), sector);
        const int before = game.Held(PrizeWheel::itemIds[sector]);
        game.Click("btnClaim");
        game.Wait(3);
        EXPECT_EQ(game.Held(PrizeWheel::itemIds[sector]), before + PrizeWheel::itemCounts[sector]) << owedText;
        EXPECT_FALSE(Settings().Has("SPIN_PRIZE_OWED"));
    };

    RunApart([&] {
        MapGame game({.cleared = 20}, setup(0));
        OpenReady(game);
        game.Click("btnStop");
        Crash();
    });
    const std::string owedFree = owed();
    ASSERT_TRUE(owedFree.starts_with("free ")) << owedFree;
    const std::string nextFree = StoreFile(data / "settings.db").Read("SPIN_REWARD_TIME").value_or("");
    ASSERT_GT(StoredTime::Parse(nextFree), DateTime(2026, 3, 4, 23, 0, 0));

    RunApart([&] {
        MapGame game({.cleared = 0}, setup(1));
        claimOwed(game, owedFree);
        game.Tap("btnWatch");
        WatchVideo(game);
        game.Wait(1);
        Crash();
    });
    const std::string owedVideo = owed();
    ASSERT_TRUE(owedVideo.starts_with("video ")) << owedVideo;

    MapGame game({.cleared = 0}, setup(2));
    claimOwed(game, owedVideo);
    EXPECT_EQ(Settings().GetString("SPIN_REWARD_TIME"), nextFree);
    EXPECT_TRUE(game.Shows("againText"));
    EXPECT_FALSE(game.Shows("btnWatch"));
    game.Click("LuckySpinPopup/btnClose");
    game.Click("btnLuckySpin");
    EXPECT_TRUE(game.Shows("againText"));
}

// A free spin time may lie at most the twelve hours between spins ahead; one further ahead was stored under a clock set
// ahead, or before the clock was set back, and is taken as twelve hours from now.
TEST(LuckySpin, AFreeSpinTimeFurtherAheadThanTwelveHoursIsTakenAsTwelveHoursFromNow) {
    MapGame game({.cleared = 20}, {.deviceJson = kOffline});
    StoreFile file(game.DataDir() / "settings.db");
    const std::string inElevenHours = StoredTime::Format(Clock::Now().AddHours(11));
    const std::string inTwelveHoursAndAMinute = StoredTime::Format(Clock::Now().AddHours(12).AddMinutes(1));
    const std::array<std::pair<std::string, bool>, 5> cases{{{"9999/12/31 23:59:59", false},
                                                             {"2027/03/04 12:00:00", false},
                                                             {inTwelveHoursAndAMinute, false},
                                                             {inElevenHours, false},
                                                             {"2026/03/04 11:00:00", true}}};
    for (const auto& [stored, isDue] : cases) {
        Settings().SetString("SPIN_REWARD_TIME", stored);
        Settings().Save();
        Scene::ChangeTo("LevelScene");
        game.Wait(1.5f);
        EXPECT_EQ(game.Shows("luckySpinClick"), isDue) << stored;
        const std::string atMap = file.Read("SPIN_REWARD_TIME").value_or("");
        if (StoredTime::Parse(stored) > Clock::Now().AddHours(12)) {
            const double hoursLeft = (StoredTime::Parse(atMap) - Clock::Now()).TotalHours();
            EXPECT_LE(hoursLeft, 12) << "at the map for " << stored;
            EXPECT_GT(hoursLeft, 11.99) << "at the map for " << stored;
        } else {
            EXPECT_EQ(atMap, stored);
        }
        game.Click("btnLuckySpin");
        EXPECT_EQ(game.Shows("btnStop"), isDue) << stored;
        EXPECT_EQ(file.Read("SPIN_REWARD_TIME"), isDue ? "NONE" : atMap) << "in the popup for " << stored;
        game.Click("LuckySpinPopup/btnClose");
        game.ExpectPopup("");
    }
}

// After a free spin the clock is set back, by a little or a lot, and again, while the map or the popup counts down and
// before the map is entered: no time it is set to makes the spin free before one whole wait has passed, and none shows
// a wait of more than twelve hours. The days are weekdays, so that no weekend sale opens on the map.
TEST(LuckySpin, AClockSetBackAfterASpinGivesNoFreeSpinAndAWaitOfAtMostTwelveHours) {
    MapGame game({.cleared = 20}, {.deviceJson = kOffline});
    StoreFile file(game.DataDir() / "settings.db");
    struct Case {
        const char* name;
        DateTime spinAt;
        TimeSpan step;  // Each time the clock is set back.
        int steps;
    };
    const std::array<Case, 3> cases{{
        {"a minute back, five times", {2026, 3, 4, 12, 0, 0}, TimeSpan::FromMinutes(-1), 5},
        {"a day back, twice", {2026, 3, 20, 12, 0, 0}, TimeSpan::FromDays(-1), 2},
        {"a year ahead, then right",
         {2027, 3, 4, 12, 0, 0},
         DateTime(2026, 3, 11, 12, 0, 0) - DateTime(2027, 3, 4, 12, 0, 0),
         1},
    }};
    // Counted down from twelve hours, a second or so ago.
    const auto isWholeWaitShown = [](const std::string& shown) { return shown >= "11:59:50" && shown <= "12:00:00"; };
    for (const Case& move : cases) {
        Clock::Set(move.spinAt);
        OpenReady(game);
        game.Click("btnStop");
        WaitForPrize(game);
        game.Click("btnClaim");
        game.Wait(3);
        game.Click("LuckySpinPopup/btnClose");
        game.ExpectPopup("");

        // Each step sets the clock back while the map counts down; then a minute more while the popup does, and again
        // before the map is entered.
        for (int step = 1; step <= move.steps; ++step) {
            const std::string at = fmt::format("{}, step {}", move.name, step);
            Clock::Set(Clock::Now() + move.step);
            game.Wait(1.5f);
            EXPECT_PRED1(isWholeWaitShown, game.Text("luckySpinText")) << at << ", on the map";

            game.Click("btnLuckySpin");
            EXPECT_FALSE(game.Shows("btnStop")) << at;
            ASSERT_TRUE(game.Shows("againText")) << at;
            Clock::Set(Clock::Now().AddMinutes(-1));
            game.Wait(1.5f);
            EXPECT_PRED1(isWholeWaitShown, game.Text("againText/timer")) << at << ", in the popup";
            EXPECT_FALSE(game.Shows("btnStop")) << at;
            game.Click("LuckySpinPopup/btnClose");
            game.ExpectPopup("");

            Clock::Set(Clock::Now().AddMinutes(-1));
            Scene::ChangeTo("LevelScene");
            game.Wait(1.5f);
            EXPECT_FALSE(game.Shows("luckySpinClick")) << at;
            EXPECT_PRED1(isWholeWaitShown, game.Text("luckySpinText")) << at << ", at the map's entry";
            const TimeSpan left = StoredTime::Parse(file.Read("SPIN_REWARD_TIME").value_or("")) - Clock::Now();
            EXPECT_LE(left.TotalHours(), 12) << at;
            EXPECT_GT(left.TotalHours(), 11.99) << at;
        }
        // The wait, once it has passed, frees the spin.
        game.SkipTo(Clock::Now().AddHours(12));
        EXPECT_TRUE(game.Shows("luckySpinClick")) << move.name;
    }
}

}  // namespace
