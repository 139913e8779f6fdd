/*
 * Plays the store and the offer popups through a simulated map game and checks what the player
 * sees, owns and has reported about him. A test opens a popup by a click, taps a buy button, and
 * then answers the pending purchase with ConfirmPurchase or CancelPurchase. Nothing is credited
 * between the tap and that answer, and several tests act in this gap or while the bought coins are
 * still flying. The results are read back from the popup's rows, the wallet, the settings and the
 * report log.
 */
#include <gmock/gmock.h>

#include "data/wallet/Wallet.h"
#include "meta/Progress.h"
#include "meta/store/BundleInfo.h"
#include "meta/store/BundleItem.h"
#include "meta/store/Purchase.h"
#include "meta/store/StorePopupHandler.h"
#include "support/MapGame.h"
#include "ui/kit/CoinFlight.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"

using testing::ElementsAre;

namespace {

// 7 March 2026 is a Saturday, so the weekend sale is on in the tests that start at this time.
const DateTime kSaturday{2026, 3, 7, 10};

// Looks the popup up at each call, so it must be open by then, and no reference is carried from
// one opening to the next.
StorePopupHandler& Store(MapGame& game) {
    return game.Get("StorePopup").Get<StorePopupHandler>();
}

// From the top down; a bundle by its product.
std::vector<std::string> Rows(MapGame& game) {
    // Sorted by descending height, so walking the map gives the rows from top to bottom whatever
    // their order as children. Two active rows at the same height would share a key and show up as
    // one.
    std::map<float, std::string, std::greater<>> byHeight;
    for (const Node* row : Store(game).contents->Children()) {
        const auto* bundle = row->Find<BundleItem>();
        // Hidden rows are left out. Rows without a BundleItem, such as coin150 or removeads, go by
        // their node's name.
        if (row->IsActive()) byHeight[row->LocalPosition().y] = bundle ? bundle->iap : row->Name();
    }
    std::vector<std::string> rows;
    for (const auto& [y, name] : byHeight) rows.push_back(name);
    return rows;
}

TEST(Bundles, ShowWhatTheCatalogueCredits) {
    MapGame game({});
    std::vector bundles(BundleInfo::BundleSet.begin(), BundleInfo::BundleSet.end());
    // The two packs are named members of BundleInfo, so they are added by hand to be checked along
    // with the set.
    bundles.insert(bundles.end(), {BundleInfo::startPack, BundleInfo::weekendPack});
    for (const BundleInfo::Bundle& shown : bundles) {
        const Tarnwell::ShopItem& product = Purchase::Product(shown.iap);
        std::map<std::string, int> credited;
        for (const auto& reward : product.rewards) credited[reward.itemId] = reward.count;
        // The maps must match entirely: a product that rewards a sixth item fails, and so does one
        // that leaves out an item, even if the bundle promises zero of it.
        const std::map<std::string, int> promised{{"coin", shown.coinPrice},
                                                  {"rainbow", shown.rainbow},
                                                  {"bomb", shown.bomb},
                                                  {"lightning", shown.lightning},
                                                  {"rocket", shown.rocket}};
        EXPECT_EQ(credited, promised) << shown.iap;
        EXPECT_EQ(product.price, shown.PriceLabel());
    }
}

TEST(Store, PutsTheOffersInFrontInBothOrders) {
    MapGame game({}, {.now = kSaturday});
    game.Click("btnCoins");
    EXPECT_THAT(Rows(game), ElementsAre("weekendsale1", "starterbundle", "coin150", "coin400"));
    EXPECT_EQ(game.Text("timebar"), "Limited : 2 Days");
    // The names would not show a wrong spacing. This is the fourth row, so its height depends on
    // the heights of the three above it.
    EXPECT_NEAR(game.Get("coin400").LocalPosition().y, -4.55f, 1e-4f);
    // The list grows from the four rows above to all eleven, with the offers still in front.
    game.Click("btnShow");
    EXPECT_THAT(Rows(game),
                ElementsAre("weekendsale1", "starterbundle", "mightybundle", "superiorbundle", "legendarybundle",
                            "removeads", "coin150", "coin400", "coin900", "coin2000", "coin4500"));
    game.GoBack();

    // Both settings are written while the store is closed and take effect at the next opening. The
    // order now puts mightybundle first after the sale and starts the coins at coin400 instead of
    // coin150.
    Settings().SetString("PurchasedUserStoreItemOrderTest", "highprice");
    // A count of 1 marks the bundle as bought, which takes its row out of the list.
    Settings().SetInt("starterbundle", 1);
    game.Click("btnCoins");
    EXPECT_THAT(Rows(game), ElementsAre("weekendsale1", "mightybundle", "coin400", "coin900"));
    // The expanded list is not remembered: the reopened store is short again.
    EXPECT_EQ(game.Text("btnShow"), "Show more");
}

TEST(Store, CreditsStoresAndReportsOnlyConfirmedPurchases) {
    MapGame game({.cleared = 3, .coins = 0});
    game.Click("btnStore");
    game.Tap("coin150/btnBuy");
    CancelPurchase(game);
    // A cancelled purchase must leave no entry at all, not even a zero.
    EXPECT_FALSE(Settings().Has("coin150"));

    game.Tap("coin150/btnBuy");
    ConfirmPurchase(game);
    EXPECT_EQ(game.Reported("FirstBuyIAP v1:split/4@ v2:coin150"), 1);
    // The purchase's own wallet change comes before the purchase is reported, so the buyer's return is reported by the
    // layout at the end of the coins' flight.
    const CoinFlight& flight = *Store(game).coins;
    const auto isFlying = [&] {
        return std::ranges::any_of(flight.coins, [](const Ref<Sprite>& coin) { return coin->Owner().IsActiveSelf(); });
    };
    // Without this check the wait below could end at once, and finding no report in flight would
    // prove nothing.
    ASSERT_TRUE(isFlying());
    int reportedInFlight = 0;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            if (!isFlying()) return true;
            // Looks at each poll while a coin is still active, so a report made too early is
            // caught even though the final count would look right.
            reportedInFlight += game.Reported("StoreTest v1:True");
            return false;
        },
        3));
    EXPECT_EQ(reportedInFlight, 0);
    EXPECT_EQ(game.Reported("StoreTest v1:True v2:A"), 1) << "when the coins landed";
    game.Wait(1);
    EXPECT_EQ(game.Text("StorePopup/top"), "150");
    EXPECT_EQ(Settings().GetInt("coin150"), 1);
    // Reported also matches the beginning of a longer report. Still one after another second means
    // that the return was not reported twice.
    EXPECT_EQ(game.Reported("StoreTest v1:True"), 1);

    game.Click("btnShow");
    // Brings the removeads row, far down in the expanded list, to where it can be tapped.
    Store(game).scroll->SetValue(0.9f);
    game.Tap("removeads/btnBuy");
    ConfirmPurchase(game);
    EXPECT_FALSE(game.Shows("removeads"));
    // The list has lost a row, so the same place is now a larger share of the way down.
    EXPECT_GT(Store(game).scroll->Value(), 0.9f) << "the list stays where it was";
    EXPECT_EQ(game.Reported("StoreTest v1:False v2:A v3:adfree v4:$ 2.99"), 1);
}

// Removing the ads flies no coins, so a first purchase of that kind leaves the buyer's return to the next opening.
TEST(Store, ReportsTheReturnAfterAFirstPurchaseOfNoCoinsAtTheNextOpening) {
    MapGame game({.cleared = 3});
    game.Click("btnStore");
    game.Click("btnShow");
    Store(game).scroll->SetValue(0.9f);
    game.Tap("removeads/btnBuy");
    ConfirmPurchase(game);
    // Gives a report that should not come the time to show up before the log is checked.
    game.Wait(2);
    EXPECT_EQ(game.Reported("FirstBuyIAP v1:split/4@ v2:adfree"), 1);
    EXPECT_EQ(game.Reported("StoreTest"), 0);
    game.GoBack();
    // An empty name stands for no popup, so the store has closed before it is opened again.
    game.ExpectPopup("");
    game.Click("btnStore");
    EXPECT_EQ(game.Reported("StoreTest v1:True v2:A"), 1);
}

TEST(Store, SellsTheTappedBundleAlthoughItsRowIsReusedMeanwhile) {
    MapGame game({.coins = 0});
    game.Click("btnStore");
    auto& row = game.Get("Bundle350").Get<BundleItem>();
    game.Tap("Bundle350/btnBuy");
    // Puts another bundle into the very row whose purchase is pending. If the confirmation read
    // the row instead of the product that was tapped, it would credit legendarybundle.
    row.SetForm(BundleInfo::BundleSet[4]);
    ConfirmPurchase(game);
    game.Wait(2);
    EXPECT_EQ(game.Held(), 350);
    EXPECT_EQ(Settings().GetInt("starterbundle"), 1);
    EXPECT_FALSE(Settings().Has("legendarybundle"));
    EXPECT_EQ(Rows(game).front(), "bubblebundle");
    game.GoBack();
    game.ExpectPopup("");
    // Buying the bundle in the store also withdraws its button from the map.
    EXPECT_FALSE(game.Shows("btnStarterPack"));
}

TEST(Store, ABundlesSeveralItemsTakeNoFreshRowsForEach) {
    MapGame game({});
    game.Click("btnStore");
    const auto nodes = [&] {
        long count = 0;
        game.Get("StorePopup").Visit([&](Node&) { ++count; });
        return count;
    };
    const long before = nodes();
    // Five wallet changes come without a step between them, then five more after one step, so a
    // layout made for each change would pile up rows.
    for (const char* item : {"coin", "bomb", "rocket", "rainbow", "lightning"}) Tarnwell::Wallet::Gain(item, 1);
    game.Step();
    for (const char* item : {"coin", "bomb", "rocket", "rainbow", "lightning"}) Tarnwell::Wallet::Gain(item, 1);
    game.Step();
    // Twice the count leaves room for one set of old rows beside the new one.
    EXPECT_LE(nodes(), before * 2) << "each change laid the rows out afresh";
    EXPECT_EQ(Rows(game).size(), 4);
}

TEST(Store, ScrollsWhenASwipeBeginsOnABundlesButton) {
    MapGame game({});
    game.Click("btnStore");
    game.Click("btnShow");
    const Vec2 from = game.ScreenPoint(game.Get("Bundle700/btnBuy"));
    // The press begins on the buy button but moves 200 pixels, so it must scroll the list and not
    // count as a tap.
    game.Drag(from, from + Vec2(0, 200));
    game.Wait(3);
    EXPECT_GT(Store(game).scroll->Value(), 0.1f);
    EXPECT_EQ(game.Reported("purchase"), 0);
}

TEST(Offers, WeekendSaleSellsOnceAndSkipsTheNextWeekend) {
    MapGame game({.cleared = 17, .coins = 0}, {.now = kSaturday});
    game.ExpectPopup("WeekendSalePopup");
    EXPECT_FALSE(game.Shows("btnStarterPack"));
    game.Wait(1);
    game.Tap("btnBuy");
    ConfirmPurchase(game);
    // Neither a second tap nor the back key may do anything while the coins fly; a second sale
    // would leave 1400 coins instead of 700.
    game.Tap("btnBuy");
    game.Back();
    EXPECT_EQ(game.Popup(), "WeekendSalePopup") << "the coins are still flying";
    game.ExpectPopup("");
    EXPECT_EQ(game.Held(), 700);
    // 21 March is the Saturday two weeks after the purchase, so the weekend of 14 March has no
    // sale.
    EXPECT_EQ(Progress::User().weekendSaleStartTime, "2026/03/21 00:00:00");
    EXPECT_FALSE(game.Shows("btnWeekendSale"));
}

TEST(Offers, StarterBundleSurvivesACancelledPurchase) {
    // Left unsettled, so the popup that comes up by itself at the start is still there to be
    // tested.
    MapGame game({.coins = 100, .isSettled = false});
    game.ExpectPopup("StarterBundlePopup");
    game.Tap("btnBuy");
    CancelPurchase(game);
    game.Click("btnClose");
    game.Click("btnStarterPack");
    game.Tap("btnBuy");
    ConfirmPurchase(game);
    game.ExpectPopup("");
    // The 100 coins at the start and the bundle's 350, credited once although it was tapped twice.
    EXPECT_EQ(game.Text("btnCoins"), "450");
    EXPECT_FALSE(game.Shows("btnStarterPack"));
}

TEST(Offers, RemoveAdsGetsItsCheckBoxAtTheFourthShowing) {
    MapGame game({});
    // The first three showings have no check box. They are counted by opening the popup, so each
    // one is closed again.
    for (int showing = 1; showing <= 3; ++showing) {
        game.Open("AdsFreePopup");
        EXPECT_FALSE(game.Shows("btnDontShow"));
        game.Click("btnClose");
    }
    game.Open("AdsFreePopup");
    game.Click("btnDontShow");
    EXPECT_TRUE(Progress::User().dontShowAdsFree);
    // A second click takes the choice back, so the box is a toggle.
    game.Click("btnDontShow");
    EXPECT_FALSE(Progress::User().dontShowAdsFree);

    game.Tap("btnBuy");
    ConfirmPurchase(game);
    game.ExpectPopup("");
    EXPECT_EQ(game.Held("adfree"), 1);
}

}  // namespace
