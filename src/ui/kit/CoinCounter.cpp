/*
 * Writes the wallet's coins into labels, either directly, on each change of the wallet, or by
 * counting up after a delay, and keeps the counters of stacked popups in agreement through
 * CoinReadout.
 */
#include "ui/kit/CoinCounter.h"

#include "core/Common.h"
#include "core/director/Director.h"
#include "data/wallet/Wallet.h"
#include "services/ads/RewardVideoAd.h"
#include "ui/kit/CoinReadout.h"
#include "ui/scene/Scene.h"
#include "ui/text/TextMeshEx.h"

using Tarnwell::Wallet;

int CoinCounter::Coins() {
    return Wallet::GetItemCount("coin");
}

void CoinCounter::Show(Label& label) {
    const CoinReadout* leader = CoinReadout::Leader();
    const CoinReadout* own = CoinReadout::Of(label);
    // A counter that is not the leader copies the leader's text and font size instead of reading
    // the wallet, whose number may differ while the leader is still counting.
    if (leader && own && own != leader && own->isCoins) {
        label.SetText(leader->count->Text());
        label.SetFontSize(leader->count->FontSize());
        return;
    }
    const int coins = Coins();
    label.SetText(text::Grouped(coins));
    // 999 coins get 5.6, 1,000 get 4.7 and 10,000 get 4.
    label.SetFontSize(coins >= 10000 ? 4 : coins >= 1000 ? 4.7f : 5.6f);
    CoinReadout::Spread(label);
}

void CoinCounter::Follow(Label& label) {
    // Ends an earlier subscription first, so following the same label twice does not update it
    // twice.
    Unfollow(label);
    Wallet::itemChangedCallback.Subscribe(label, [&label](const auto&, int) { Show(label); });
    Show(label);
}

void CoinCounter::Unfollow(Label& label) {
    Wallet::itemChangedCallback.Unsubscribe(label);
}

Routine CoinCounter::CoCountUp(Ref<Label> label, std::optional<int> goal) {
    constexpr float kFlightSeconds = 1;
    constexpr float kCountSeconds = 0.5f;
    co_await Seconds(kFlightSeconds);
    // The label may have gone during the wait.
    if (!label) co_return;
    TextMeshEx::IncreaseNumberWithAnimation(*label, goal.value_or(Coins()), kCountSeconds, &CoinReadout::Spread);
}

void CoinCounter::OpenStore(std::function<void()> onClosed) {
    Scene::ShowPopup("StorePopup", {}, [onClosed = std::move(onClosed)](const Value&) {
        // Checked when the store closes, so coins gained in it count.
        if (Settings().GetInt(Director::kFreeCoinCountKey) > 0 && Coins() < Common::REWARD_STARTPOINT_COIN &&
            RewardVideoAd::IsPossibleToShowVideo()) {
            Scene::ShowPopup("FreeCoinsPopup");
        }
        // Runs whether or not the free coins popup was opened.
        if (onClosed) onClosed();
    });
}
