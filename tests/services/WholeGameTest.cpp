// The services under the game's real screens.
#include "ServicesGame.h"
#include "device/desktop/DesktopWeb.h"
#include "ui/scene/Scene.h"

namespace {

using Tarnwell::Wallet;

void Open(Game& game, const char* popup) {
    Scene::ShowPopup(popup);
    game.Wait(1);
}

TEST(WholeGame, OpensWithoutAnInterstitialAndContactsNobody) {
    Game game;
    game.Wait(10);
    EXPECT_FALSE(game.Shows("TestAd"));
    EXPECT_TRUE(game.Shows("TestBanner"));
    game.Pause();
    EXPECT_EQ(dynamic_cast<device::DesktopWeb&>(*device::Device::Get().web).RequestCount(), 0);
}

TEST(WholeGame, ThePurchaseSheetLiesAboveTheLockWhichEveryOutcomeLifts) {
    Game game;
    game.Wait(3);
    Open(game, "AdsFreePopup");
    const auto buy = [&](void (*player)(Game&)) {
        game.Tap("AdsFreePopup/btnBuy");
        game.Wait(0.5f);
        EXPECT_TRUE(Scene::IsLocked());
        player(game);
        EXPECT_FALSE(Scene::IsLocked());
    };

    buy(CancelPurchase);
    device::Device::Get().config.failures.insert("purchase");
    buy(ConfirmPurchase);
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 0);
    EXPECT_TRUE(game.Shows("TestBanner"));

    device::Device::Get().config.failures.clear();
    buy(ConfirmPurchase);
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 1);
    EXPECT_FALSE(game.Shows("TestBanner"));
}

TEST(WholeGame, OnlyAWatchedVideoPaysAndItsBackKeyDoesNotReachThePopup) {
    Game game;
    game.Wait(3);
    Open(game, "FreeCoinsPopup");
    game.Tap("FreeCoinsPopup/btnWatch");
    game.Wait(1);
    game.Back();
    game.Wait(2);
    EXPECT_EQ(Wallet::GetItemCount("coin"), 100);

    game.Tap("FreeCoinsPopup/btnWatch");
    WatchVideo(game);
    game.Wait(4);
    EXPECT_EQ(Wallet::GetItemCount("coin"), 130);
}

}  // namespace
