/*
 * Checks that the coin counters on screen agree while a daily reward, a store purchase and a lucky
 * spin pay out. Each test starts from a known balance, sets off its payout and hands over to one
 * shared sampler, which steps the game itself and so has to take over before the coins land.
 */
#include <set>

#include "data/wallet/Wallet.h"
#include "support/MapGame.h"
#include "ui/kit/CoinReadout.h"

namespace {

// The numbers that the coin counters in sight show.
std::multiset<std::string> CountersInSight() {
    // Equal texts are kept as separate entries, so the size is the number of counters in sight.
    std::multiset<std::string> shown;
    for (const CoinReadout* readout : World::Get().FindAll<CoinReadout>()) {
        if (readout->isCoins) shown.insert(readout->count->Text());
    }
    return shown;
}

// Samples every frame of a payout: the map's counter and the popup's own never disagree, the number passes through
// the count between the two, and it ends on the wallet's coins.
void ExpectOneNumberThroughout(MapGame& game, int before, float seconds) {
    std::set<int> seen;
    bool wasSampled = false;
    for (int frame = 0; frame < static_cast<int>(seconds / Game::kStep); ++frame) {
        game.Step();
        const std::multiset<std::string> shown = CountersInSight();
        if (shown.size() < 2) continue;
        wasSampled = true;
        // The counters agree when the first text occurs as often as there are entries: 2,450 twice
        // gives 2 of 2, but 2,450 beside 2,460 gives 1 of 2.
        ASSERT_EQ(shown.count(*shown.begin()), shown.size())
            << "frame " << frame << ": " << testing::PrintToString(shown);
        std::string digits = *shown.begin();
        std::erase(digits, ',');
        // A text that is no number becomes -1, which cannot pass for a step between the two
        // balances.
        seen.insert(text::ToInt(digits).value_or(-1));
    }
    EXPECT_TRUE(wasSampled);
    const int after = MapGame::Held();
    EXPECT_GT(after, before);
    EXPECT_TRUE(std::ranges::any_of(seen, [&](int number) { return number > before && number < after; }))
        << "no frame of the count was seen";
    for (const std::string& shown : CountersInSight()) EXPECT_EQ(shown, text::Grouped(after));
}

TEST(CoinCounters, AgreeThroughTheDailyRewardsFlight) {
    MapGame game({.cleared = 5, .coins = 2450, .isSettled = false});
    game.ExpectPopup("DailyPopup");
    game.Tap("btnClaim");
    ExpectOneNumberThroughout(game, 2450, 2.5f);
}

TEST(CoinCounters, AgreeThroughAPurchasesFlight) {
    MapGame game({.cleared = 3, .coins = 2540});
    game.Click("btnStore");
    game.Tap("coin150/btnBuy");
    ConfirmPurchase(game);
    ExpectOneNumberThroughout(game, 2540, 2.5f);
}

TEST(CoinCounters, AgreeThroughTheLuckySpinsFlight) {
    MapGame game({.cleared = 20, .coins = 2720}, {.deviceJson = "{}"});
    game.Click("btnLuckySpin");
    game.Click("btnStop");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("LuckySpinPopup/btnClaim"); }, 7));
    game.Tap("btnClaim");
    ExpectOneNumberThroughout(game, 2720, 3);
}

}  // namespace
