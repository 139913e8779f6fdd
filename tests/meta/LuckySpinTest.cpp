#include "meta/StoredTime.h"
#include "meta/WeightedPick.h"
#include "meta/spin/PrizeWheel.h"
#include "support/MapGame.h"

namespace {

constexpr const char* kOffline = R"({"online": false, "failures": ["ads", "fallbackAds"]})";

void WaitForPrize(MapGame& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("LuckySpinPopup/btnClaim"); }, 7));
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

}  // namespace
