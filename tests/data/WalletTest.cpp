/*
 * Puts the static Wallet through gains, uses, refunds, saves and loads, then checks the shop items
 * that feed it. The current WalletInstance holds the counts; Save writes them under
 * "wallet_inventory" as one flat array of alternating ids and counts, and a starting Game loads
 * them from there. Tests that need a certain inventory plant that text before the Game starts.
 * Results are read back through counts, the stored text, the change callback or the log.
 */
#include <gmock/gmock.h>

#include "core/platform/Context.h"
#include "data/wallet/ServerPrice.h"
#include "data/wallet/Wallet.h"
#include "meta/store/BundleInfo.h"
#include "services/diagnostics/Debugger.h"
#include "services/store/CoffrelContext.h"
#include "support/Game.h"

namespace {

using namespace Tarnwell;

// One below the largest 32-bit int, so careless arithmetic on it would overflow.
constexpr int kMost = 2147483646;

// Builds a one-reward item by hand, so that a test can choose counts the catalogue need not have,
// negative ones included.
ShopItem Product(const std::string& itemId, int count) {
    return {.id = "product", .rewards = {{itemId, count}}};
}

// The lambda copies `stored` because it runs when the Game starts, after this function has
// returned.
GameSetup Holding(const std::string& stored) {
    return {.prepare = [=](auto& store) { store.SetString("wallet_inventory", stored); }};
}

TEST(Wallet, WhatWasSavedSurvivesAKill) {
    const TempDir dir;
    RunApart([&] {
        Game game({.dataDir = dir.Path()});
        Wallet::Gain("coin", 150);
        Wallet::Gain(*Context::Coffrel->GetShopItemByID("adfree"), "iap");
        EXPECT_TRUE(Wallet::Save());
        // Gained after the save and lost in the crash, so the stored text below still says "bomb",
        // 0.
        Wallet::Gain("bomb", 1);
        Crash();
    });

    Game game({.dataDir = dir.Path()});
    // A new wallet starts with 100 coins, and 100 + 150 gives 250. Consumables are listed even at
    // zero, while adfree appears because it is now owned; the saved text of the next test has no
    // such entry.
    EXPECT_EQ(Settings().GetString("wallet_inventory"),
              R"(["coin", 250, "bomb", 0, "rocket", 0, "lightning", 0, "rainbow", 0, "adfree", 1])");
    EXPECT_EQ(Wallet::GetItemCount("coin"), 250);
    EXPECT_TRUE(Wallet::hasNonConsumable());
    EXPECT_FALSE(Context::Coffrel->GetShopItemByID("adfree")->IsSellable());
}

TEST(Wallet, LoadSkipsBadPairsAndKeepsTheRest) {
    // The malformed pairs are the id 7, the count "lots", 1e30, which no int can hold, and the
    // last id, which has no count. "gem" is well formed but unknown and is logged apart. The text
    // "2" passes as a number, and coin keeps its starting 100.
    Game game(Holding(R"([7, 1, "coin", "lots", "gem", 5, "bomb", 3, "rocket", 1e30, "rainbow", "2", "lightning"])"));
    EXPECT_EQ(game.Logged("malformed pair"), 4);
    EXPECT_EQ(game.Logged("Wallet.Load ItemID Not Found : gem"), 1);
    Wallet::Save();
    EXPECT_EQ(Settings().GetString("wallet_inventory"),
              R"(["coin", 100, "bomb", 3, "rocket", 0, "lightning", 0, "rainbow", 2])");
}

TEST(Wallet, AStoredTextThatCannotBeReadWhollyIsKeptAside) {
    // Broken JSON, JSON that is not an array, and an array with one bad count. Even the last is
    // kept whole, although its coins can be read.
    const std::vector<std::string> casualties{R"(["coin", 5000, "bomb")", R"({"coin": 5000})",
                                              R"(["coin", 5000, "bomb", "many"])"};
    const TempDir dir;
    for (const std::string& stored : casualties) {
        RunApart([&] {
            Game game(
                {.dataDir = dir.Path(), .prepare = [&](auto& store) { store.SetString("wallet_inventory", stored); }});
            // Saving overwrites the stored text, so from here on the copy set aside is all that is
            // left of it. The directory is shared by the runs, so the copies must line up beside
            // each other.
            Wallet::Save();
        });
    }
    Game game({.dataDir = dir.Path()});
    EXPECT_EQ(Settings().GetString("wallet_inventory.unreadable"), casualties[0]);
    EXPECT_EQ(Settings().GetString("wallet_inventory.unreadable-2"), casualties[1]);
    EXPECT_EQ(Settings().GetString("wallet_inventory.unreadable-3"), casualties[2]);
    EXPECT_FALSE(Settings().Has("wallet_inventory.unreadable-4")) << "a readable wallet is not kept aside";
}

TEST(Wallet, UsingTooMuchEmptiesTheItemAndSucceeds) {
    Game game(Holding(R"(["bomb", 2])"));
    std::vector<std::pair<int, int>> changes;
    Wallet::itemChangedCallback.SubscribeStatic(
        [&](const InventoryItem& item, int change) { changes.emplace_back(item.count, change); });

    EXPECT_TRUE(Wallet::Use("bomb", 3));
    EXPECT_FALSE(Wallet::Use("bomb", 1));
    // An item at zero just fails, as the bomb did above. The log entry is for an item the
    // inventory does not hold at all.
    game.ExpectLog("Wallet Error : Use of non-existing item [adfree]");
    EXPECT_FALSE(Wallet::Use("adfree", 1));
    // The callback gets the new count, 0, and the change as asked for, -3, although only 2 bombs
    // were there. The two failed uses raise no callback.
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(0, -3)));
}

TEST(Wallet, OnlyAnInfiniteRewardMakesAnItemInfinite) {
    Game game;
    Wallet::Gain("bomb", -5);
    EXPECT_EQ(Wallet::GetItemCount("bomb"), 0);
    // A plain gain ignores this value as it did -5: the count is still 0, so the next gain lands
    // on exactly kMost.
    Wallet::Gain("bomb", InventoryItem::kInfinite);
    Wallet::Gain(Product("bomb", kMost));
    // Negating this value would overflow an int; the use must leave the count alone.
    Wallet::Use("bomb", std::numeric_limits<int>::min());
    EXPECT_EQ(Wallet::GetItemCount("bomb"), kMost);
    Wallet::Refund(Product("bomb", 6));
    EXPECT_EQ(Wallet::GetItemCount("bomb"), kMost - 6);

    // Through a shop item, -1 does make the coins infinite. Gaining 5 and using 9 both leave the
    // count at -1, and a product that pays coins can no longer be sold.
    Wallet::Gain(Product("coin", -1));
    Wallet::Gain("coin", 5);
    EXPECT_TRUE(Wallet::Use("coin", 9));
    EXPECT_EQ(Wallet::GetItemCount("coin"), -1);
    EXPECT_FALSE(Product("coin", 1).IsSellable());
    // Refunding the infinite reward brings back a finite count, the 100 held before it.
    Wallet::Refund(Product("coin", -1));
    EXPECT_EQ(Wallet::GetItemCount("coin"), 100);
}

TEST(Wallet, TheReasonChoosesTheAnalyticsEvent) {
    Game game;
    // The events are checked through the log, so local logging goes on before the first gain.
    Debugger::SetEnableLocalLog(true);
    Wallet::Gain(Product("bomb", 1), "recovery");
    Wallet::Gain("bomb", 2, "recovery");
    Wallet::Gain("bomb", 3, "restore");
    Wallet::Gain("bomb", 4, "iap");
    Wallet::Use("bomb", 5);
    // v2 is the amount and v3 the count after it. A shop item counts as Buy even for "recovery",
    // while a plain gain with that reason is Earn and one with "iap" is Buy.
    for (const char* event :
         {"Buy v1:bomb v2:1 v3:1 ", "Earn v1:bomb v2:2 v3:3 ", "Buy v1:bomb v2:4 v3:10 ", "Use v1:bomb v2:5 v3:5 "}) {
        EXPECT_EQ(game.Logged(event), 1) << event;
    }
    // The restored 3 send no event but do count: 3 + 3 + 4 is the 10 above.
    EXPECT_EQ(game.Logged("v1:bomb v2:3"), 0);
}

TEST(Wallet, ReplacingItSavesTheOldOneAndAnUnloadedOneRefusesToSave) {
    Game game;
    Wallet::Gain("coin", 1);
    // The old wallet writes its 101 coins as it is replaced. The new one has not loaded yet, and
    // saving it now would put its starting counts over them.
    Wallet::SetCurrent(std::make_shared<WalletInstance>(*Context::Coffrel));
    game.ExpectLog("Can't Save non initialized Wallet");
    EXPECT_FALSE(Wallet::Save());
    Wallet::current()->Load();
    EXPECT_EQ(Wallet::GetItemCount("coin"), 101);
}

TEST(Wallet, TheOldBalanceMovesOnlyIntoAnEmptyItem) {
    // Coins are planted at 0 because the 100 of a new wallet would not count as empty.
    Game game(Holding(R"(["coin", 0])"));
    Settings().SetInt("wallet_balance", 70);
    Wallet::MigrationFromBalanceToInventory("coin");
    // The second call finds the item filled and must leave 70, not make it 140.
    Wallet::MigrationFromBalanceToInventory("coin");
    EXPECT_EQ(Wallet::GetItemCount("coin"), 70);
}

TEST(Shop, EveryBundlePaysWhatItsRowShows) {
    Game game;
    std::vector<BundleInfo::Bundle> bundles{BundleInfo::startPack, BundleInfo::weekendPack};
    bundles.insert(bundles.end(), BundleInfo::BundleSet.begin(), BundleInfo::BundleSet.end());
    for (const BundleInfo::Bundle& row : bundles) {
        const ShopItem* item = Context::Coffrel->GetShopItemByID(row.iap);
        ASSERT_NE(item, nullptr) << row.iap;
        std::vector<std::pair<std::string, int>> paid;
        for (const ShopItem::Package& reward : item->rewards) paid.emplace_back(reward.itemId, reward.count);
        // The comparison is by order too: an item lists its rewards as coin, rainbow, bomb,
        // lightning, rocket, with an entry even where the row shows 0.
        const decltype(paid) shown{{"coin", row.coinPrice},
                                   {"rainbow", row.rainbow},
                                   {"bomb", row.bomb},
                                   {"lightning", row.lightning},
                                   {"rocket", row.rocket}};
        EXPECT_EQ(paid, shown) << row.iap;
        // Only the end of the price text is compared, leaving open what stands before the number.
        EXPECT_THAT(ServerPrice::GetItemPrice(item->id), testing::EndsWith(text::FromFloat(row.iapPrice)));
    }
}

TEST(Shop, AnActionItemsProductIdHasThreePieces) {
    Game game({.boot = Boot::EngineOnly});
    const auto pieces = [](ItemType type, const char* productId) {
        const ShopItem item{.type = type, .productId = productId};
        return item.GetBuyButtonName() + "|" + item.GetActionTarget() + "|" + item.GetActionMethod();
    };
    // An item paid with cash does not split its product id; each piece is "buy".
    EXPECT_EQ(pieces(ItemType::Cash2Item, "coins"), "buy|buy|buy");
    EXPECT_EQ(pieces(ItemType::Action2Item, "watch@VideoBox.OnReward"), "watch|VideoBox|OnReward");
    game.ExpectLog("PriceID is mal formrmed");
    EXPECT_EQ(pieces(ItemType::Action2Item, "VideoBox.OnReward"), "||OnReward");
    // A dot in the button's part leaves button and target intact and the method empty.
    EXPECT_EQ(pieces(ItemType::Action2Item, "a.b@Box.On"), "a.b|Box|");
}

}  // namespace
