#include "support/StandIns.h"

namespace {

// The service answers in the frame after the tap, and the game's own layer may take one more.
constexpr int kAnswerFrames = 3;

void TapWhenShown(Game& game, std::string_view button) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows(button); }, 10)) << button << " never appeared";
    game.Step();
    game.Tap(button);
    game.Step(kAnswerFrames);
}

}  // namespace

void WatchVideo(Game& game) {
    TapWhenShown(game, "TestAd/btnDone");
}

void SkipVideo(Game& game) {
    TapWhenShown(game, "TestAd/btnClose");
}

void CloseInterstitial(Game& game) {
    TapWhenShown(game, "TestAd/btnClose");
}

void ConfirmPurchase(Game& game) {
    TapWhenShown(game, "PurchaseSheet/btnBuy");
}

void CancelPurchase(Game& game) {
    TapWhenShown(game, "PurchaseSheet/btnCancel");
}
