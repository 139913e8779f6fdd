/*
 * Follows purchases from the shop item through the payment sheet to the wallet, and across
 * crashes, reinstalls and damaged account files. StoreService starts a purchase and answers a
 * callback, InappController talks to the store, and Coffrel turns products into wallet items. Two
 * records matter: the game's settings, which hold the wallet, and purchases.json, which holds what
 * the store account owns. Tests that end a process share a data folder with the next one, so
 * whatever must survive has to be on disk by then.
 */
#include <nlohmann/json.hpp>

#include "ServicesGame.h"
#include "engine/storage/Files.h"
#include "services/store/CoffrelContext.h"
#include "services/store/InappController.h"
#include "services/store/SalePrice.h"
#include "services/store/StoreService.h"

namespace {

using Tarnwell::ShopItem;
using Tarnwell::Wallet;
using Tarnwell::Store::Coffrel;

constexpr int kStartCoins = 100;

// Returns the catalogue's own entry, which needs a running game. Writing through the pointer
// changes the item for everything that looks it up later.
ShopItem* Item(const char* id) {
    return Tarnwell::Context::Coffrel->GetShopItemByID(id);
}

// The player function acts once the purchase has been started, and the logged text must then
// appear exactly once.
struct PurchaseCase {
    const char* name;
    const char* device;
    void (*player)(Game&);
    bool isPaid;
    const char* logged;
};

void BackOut(Game& game) {
    // Gives the payment sheet a step to appear before the back key is pressed.
    game.Step();
    game.Back();
}

void ReadAlert(Game& game) {
    EXPECT_EQ(game.Text("Alert/txtMessage"), "Please check your network connection.");
    game.Tap("Alert/btnPositive");
    // Without a connection the purchase does not begin, so no outcome is recorded for it either.
    EXPECT_EQ(game.Logged("logEvent:purchase"), 0);
}

class PurchaseOutcome : public testing::TestWithParam<PurchaseCase> {};

TEST_P(PurchaseOutcome, AnswersOnceAndCreditsOnlyWhatWasPaid) {
    const PurchaseCase& outcome = GetParam();
    ServicesGame game({.deviceJson = outcome.device});
    Answers answers;
    StoreService::ProcessBuyItem(Item("coin150"), answers.Callback());
    outcome.player(game);
    // Leaves time for a second answer or a late credit, which the checks below would catch.
    game.Wait(1);

    EXPECT_THAT(answers, ElementsAre(outcome.isPaid));
    EXPECT_EQ(game.Coins(), kStartCoins + (outcome.isPaid ? 150 : 0));
    EXPECT_EQ(Coffrel::IsRich(), outcome.isPaid);
    EXPECT_EQ(game.Logged(outcome.logged), 1);
    EXPECT_FALSE(game.Shows("PurchaseSheet"));
}

INSTANTIATE_TEST_SUITE_P(
    Store, PurchaseOutcome,
    testing::Values(
        PurchaseCase{"Confirmed", "{}", ConfirmPurchase, true, "logEvent:purchase v1:success v2:coin150 v3:True"},
        PurchaseCase{"Cancelled", "{}", CancelPurchase, false, "logEvent:purchase v1:fail v2:coin150 v3:False"},
        PurchaseCase{"BackKey", "{}", BackOut, false, "UserCancelled"},
        PurchaseCase{"Declined", R"({"failures": ["purchase"]})", ConfirmPurchase, false, "PaymentDeclined"},
        PurchaseCase{"StoreClosed", R"({"failures": ["store"]})", [](Game&) {}, false, "Billing disabled!"},
        PurchaseCase{"Offline", R"({"online": false})", ReadAlert, false, "ProcessBuyItem <<< : F :coin150"}),
    [](const auto& info) { return info.param.name; });

// InHold and AfterHold take the payment while a hold is open, and are killed before and after its end.
enum class KilledAt { Payment, Credit, Save, Never, InHold, AfterHold };

class KilledPurchase : public testing::TestWithParam<KilledAt> {};

TEST_P(KilledPurchase, IsCreditedExactlyOnce) {
    const TempDir data;
    const bool isHeld = GetParam() == KilledAt::InHold || GetParam() == KilledAt::AfterHold;
    // Runs in a process of its own, so that Crash ends the game and not the test. Only the data
    // folder carries over.
    RunApart([&] {
        ServicesGame game({.dataDir = data.Path()});
        const auto reach = [](KilledAt point) {
            if (point == GetParam()) Crash();
        };
        std::optional<engine::SettingsStore::Hold> hold;
        // While a hold is open, settings changes do not reach the disk. A payment taken meanwhile
        // is therefore still owed if the process dies before the hold ends.
        if (isHeld) hold.emplace(Settings());
        // Fires in the middle of crediting. Dying here must not leave half of the bundle on disk,
        // or the restart would add to it.
        Wallet::itemChangedCallback.SubscribeStatic([&](const auto&, int) { reach(KilledAt::Credit); });
        StoreService::ProcessBuyItem(Item("bubblebundle"), [&](bool) { reach(KilledAt::Save); });
        game.Tap("PurchaseSheet/btnBuy");
        // Dies right after the tap, before another step can deliver the payment to the game.
        reach(KilledAt::Payment);
        game.Step(2);
        reach(KilledAt::InHold);
        hold.reset();
        game.Step();
        Crash();
    });
    // In these two cases the credit was saved before the process died, so a restart has nothing to
    // make up for.
    const bool isOwed = GetParam() != KilledAt::Never && GetParam() != KilledAt::AfterHold;
    // The first restart delivers what is owed; the second shows that the delivery was recorded and
    // is not repeated.
    for (int restart = 0; restart < 2; ++restart) {
        RunApart([&] {
            ServicesGame game({.dataDir = data.Path()});
            EXPECT_EQ(game.Coins(), kStartCoins + 200);
            EXPECT_EQ(Wallet::GetItemCount("bomb"), 1);
            EXPECT_TRUE(Coffrel::IsRich());
            // The count is compared with a bool: one line when the first restart owed a credit,
            // otherwise none.
            EXPECT_EQ(game.Logged("Purchase OK"), restart == 0 && isOwed);
            // No orderly shutdown here either: what the restart credited must be on disk already.
            Crash();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Store, KilledPurchase,
                         testing::Values(KilledAt::Payment, KilledAt::Credit, KilledAt::Save, KilledAt::Never,
                                         KilledAt::InHold, KilledAt::AfterHold));

TEST(Store, ASecondPurchaseIsRefusedWhileOneIsPendingButMayStartFromItsCallback) {
    ServicesGame game;
    Answers second, third;
    // The first purchase is over by the time its callback runs, so a new one may start there. The
    // one for 400 coins comes while the first is pending and is answered with false.
    StoreService::ProcessBuyItem(Item("coin150"),
                                 [&](bool) { StoreService::ProcessBuyItem(Item("coin900"), third.Callback()); });
    StoreService::ProcessBuyItem(Item("coin400"), second.Callback());
    ConfirmPurchase(game);
    // The sheet now shows the price of the 900 coins, so the purchase started in the callback is
    // the one being confirmed.
    EXPECT_EQ(game.Text("PurchaseSheet/price"), "$4.99");
    ConfirmPurchase(game);
    EXPECT_THAT(second, ElementsAre(false));
    EXPECT_THAT(third, ElementsAre(true));
    EXPECT_EQ(game.Coins(), kStartCoins + 150 + 900);
}

TEST(Store, WhatCannotBeBoughtAnswersFalse) {
    ServicesGame game;
    // Copies, so the changes below leave the catalogue as it is.
    ShopItem action = *Item("coin150"), unpriced = action, unknown = action;
    action.type = Tarnwell::ItemType::Action2Item;
    unpriced.productId = "";
    unknown.productId = "com.tarnwell.go.lumora.iap.gems";
    for (const char* error : {"item_is_null", "Action_Price_item_buy_:_coin150", "PriceID is Not Set"})
        game.ExpectLog(error);

    Answers answers;
    for (const ShopItem* item : {static_cast<ShopItem*>(nullptr), &action, &unpriced, &unknown}) {
        StoreService::ProcessBuyItem(item, answers.Callback());
    }
    game.Step(2);
    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
    // The unknown product does reach the store's lookup, which logs the last part of its id.
    EXPECT_EQ(game.Logged("product id =gems"), 1);
}

TEST(Store, APurchaseMadePastTheLedgerIsStillCredited) {
    ServicesGame game;
    // Goes to the controller directly, so StoreService has no note of this purchase when the
    // payment arrives.
    InappController::Instance->BuyProductID("coin400", {});
    ConfirmPurchase(game);
    EXPECT_EQ(game.Coins(), kStartCoins + 400);
}

TEST(Store, OpensWithinFiveSecondsOfComingOnline) {
    ServicesGame game({.deviceJson = R"({"online": false, "failures": ["store"]})"});
    const InappController& controller = *InappController::Instance;
    game.Wait(6);
    // Offline, opening the store is not even tried, so there is no failure to count.
    EXPECT_EQ(game.Logged("Billing failed"), 0);
    // The three texts are joined to compare them at once. While the store is shut, the given 0.99
    // takes the place of a real price.
    EXPECT_EQ(
        controller.GetPrice("coin900", 0.99f) + controller.GetPrice("coin900") + controller.GetFakePrice("coin900", 50),
        "$0.99??.");

    game.Config().online = true;
    game.Wait(5);
    // The first try once online fails because of the simulated fault; the next one, within another
    // five seconds, succeeds.
    EXPECT_EQ(game.Logged("Billing failed"), 1);
    game.Config().failures.clear();
    game.Wait(5);
    EXPECT_EQ(controller.GetPrice("coin900", 0.99f), "$4.99");
    EXPECT_EQ(controller.GetFakePrice("coin900", 50), "$10");
    EXPECT_EQ(controller.GetFakePrice("gems", 50), "?..");
    EXPECT_EQ(controller.GetFakePrice_MoreValue("coin900", 300, 1), "15 $");
}

TEST(Store, RestoresAPermanentProductAfterAReinstall) {
    const TempDir data;
    RunApart([&] {
        ServicesGame game({.dataDir = data.Path()});
        for (const char* id : {"adfree", "coin150"}) {
            StoreService::ProcessBuyItem(Item(id), {});
            ConfirmPurchase(game);
        }
    });
    // Clearing the settings but keeping the folder acts as a reinstall: the wallet is gone, while
    // the store account still knows both purchases.
    ServicesGame game({.dataDir = data.Path(), .prepare = [](auto& settings) { settings.RemoveAll(); }});
    Answers answers;
    const auto restore = [&](const char* button) {
        StoreService::ProcessRestoreAllPurchases(answers.Callback());
        game.Tap(button);
        game.Step(2);
    };

    restore("Alert/btnNegative");
    game.Config().online = false;
    restore("Alert/btnPositive");
    // Neither the declined nor the offline attempt may leave a mark that restoring has been done.
    EXPECT_FALSE(Coffrel::IsRich() || Settings().Has("TarnwellPlatform.Coffrel.Restored"));

    game.Config().online = true;
    restore("Alert/btnPositive");
    restore("Alert/btnPositive");
    // One answer for each attempt, in order: declined, offline and twice restored.
    EXPECT_THAT(answers, ElementsAre(false, false, true, true));
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 1);
    // The 150 coins were bought to be spent and do not come back; only the permanent product does.
    EXPECT_EQ(game.Coins(), kStartCoins);
    EXPECT_TRUE(Coffrel::IsRich());
    EXPECT_EQ(Settings().GetInt("TarnwellPlatform.Coffrel.Restored"), 1);
}

TEST(Store, ApplesRestoreDoesNotCreditAHeldProductAgain) {
    ServicesGame game({.deviceJson = R"({"settings": {"platform": "iOS"}})"});
    StoreService::ProcessBuyItem(Item("adfree"), {});
    ConfirmPurchase(game);
    Answers answers;
    // On this platom a restore reports the owned product as a purchase again, hence two log lines
    // but still one item.
    InappController::Instance->RestorePurchases(answers.Callback());
    game.Step();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(game.Logged("Purchase OK: adfree"), 2);
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 1);
}

TEST(Store, OnlyUpdateInventoryRaisesAFiniteCountToAnUnlimitedOne) {
    ServicesGame game;
    // Changes the shared catalogue entry, so the product now grants an unlimited count while the
    // wallet holds 3.
    Item("adfree")->rewards.front().count = Tarnwell::InventoryItem::kInfinite;
    Wallet::Gain("adfree", 3);
    // Fills in only what is missing, so a product held in a finite number keeps its count.
    Coffrel::RestoreMissing({"adfree", "coin150", "gems"});
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 3);
    EXPECT_EQ(game.Logged("Coffrel.UpdateInventory Skipping Item"), 2);
    Coffrel::UpdateInventory({"adfree"});
    EXPECT_TRUE(Wallet::Get("adfree")->IsInfinite());
}

TEST(Store, AnUnreadableAccountIsSetAsideBesideAnEarlierOneAndThePlayerIsToldOnce) {
    const TempDir data;
    const std::string earlier = R"({"owned": ["adfree"], "unacknowledged": [{"productId": "coin150",)";
    ASSERT_TRUE(engine::WriteFile(data / "purchases.json.unreadable", earlier));
    // Valid JSON, but "owned" is a number instead of a list, which must count as unreadable too.
    ASSERT_TRUE(engine::WriteFile(data / "purchases.json", R"({"owned": 7})"));
    ServicesGame game({.dataDir = data.Path()});
    EXPECT_TRUE(InappController::Instance->IsInitialized());
    // The earlier file may be the only trace of a purchase, so it is not overwritten and the new
    // one takes the next free name.
    EXPECT_EQ(engine::ReadFile(data / "purchases.json.unreadable"), earlier);
    EXPECT_EQ(engine::ReadFile(data / "purchases.json.unreadable-2"), R"({"owned": 7})");
    EXPECT_EQ(game.Text("Alert/txtTitle"), "Purchases not readable");
    EXPECT_EQ(game.Logged("Alert: Purchases not readable"), 1);
}

TEST(Store, AnUnreadableAccountThatIsKeptAlreadyIsNotKeptTwice) {
    const TempDir data;
    const std::string casualty = R"({"owned": 7})";
    ASSERT_TRUE(engine::WriteFile(data / "purchases.json.unreadable", casualty));
    ASSERT_TRUE(engine::WriteFile(data / "purchases.json", casualty));
    ServicesGame game({.dataDir = data.Path()});
    EXPECT_EQ(engine::ReadFile(data / "purchases.json.unreadable"), casualty);
    // The kept copy has the same content, so a second would add nothing, and repeated starts do
    // not pile up files. The player is told all the same.
    EXPECT_FALSE(std::filesystem::exists(data / "purchases.json.unreadable-2"));
    EXPECT_EQ(game.Text("Alert/txtTitle"), "Purchases not readable");
}

// A temporary planted as a link, here to a file outside the data folder, is replaced and never written through.
TEST(Store, APurchaseIsStoredPastALinkPlantedAsItsTemporary) {
    namespace fs = std::filesystem;
    const TempDir data, elsewhere;
    const std::string precious = "not the game's to write";
    ASSERT_TRUE(engine::WriteFile(elsewhere / "precious", precious));
    fs::create_symlink(elsewhere / "precious", data / "purchases.json.tmp");
    RunApart([&] {
        ServicesGame game({.dataDir = data.Path()});
        StoreService::ProcessBuyItem(Item("adfree"), {});
        ConfirmPurchase(game);
        EXPECT_EQ(Wallet::GetItemCount("adfree"), 1);
    });
    EXPECT_EQ(engine::ReadFile(elsewhere / "precious"), precious);
    // symlink_status looks at the entry itself. A plain status would follow a link and report a
    // regular file even if the account had become one.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "purchases.json")));
    const auto account = nlohmann::json::parse(engine::ReadFile(data / "purchases.json").value_or(""), nullptr, false);
    EXPECT_EQ(account.value("owned", nlohmann::json()), nlohmann::json::array({"adfree"}));
    // Once credited, the purchase is acknowledged and leaves this list, so the next start does not
    // credit it again.
    EXPECT_EQ(account.value("unacknowledged", nlohmann::json()), nlohmann::json::array());

    ServicesGame game({.dataDir = data.Path()});
    EXPECT_EQ(InappController::Instance->OwnedProducts(), std::vector<std::string>{"adfree"});
}

TEST(SalePrice, RoundsAsAShopWould) {
    // Price, discount in percent, and the price before it, rounded to one leading digit: 330 at 50
    // percent gives 660, shown as 700, and 600 gives 1200, shown as 1000. Halves go to the even
    // digit, so 150 and 250 both become 200. For 3.497 the result is 4, although the nearest whole
    // number is 3.
    const std::vector<std::tuple<float, float, int>> cases{{4.99f, 50, 10},  {330, 50, 700}, {600, 50, 1000},
                                                           {1100, 50, 2000}, {150, 0, 200},  {250, 0, 200},
                                                           {3.497f, 0, 4}};
    for (const auto& [price, percent, before] : cases)
        EXPECT_EQ(InappController::GetFakePriceValue(price, percent), before) << price;
    // The amount replaces the whole number, separators included, and the currency sign keeps its
    // side. A text without digits leaves just the amount.
    EXPECT_EQ(SalePrice::WithAmount("₩1,200", 2000), "₩2000");
    EXPECT_EQ(SalePrice::WithAmount("4,99 €", 10), "10 €");
    EXPECT_EQ(SalePrice::WithAmount("1200", 2000), "2000");
    EXPECT_EQ(SalePrice::WithAmount("Free", 5), "5");
}

}  // namespace
