/*
 * Builds the daily challenge popup: it lays out the nodes and hands their references to the
 * handler, which fills the empty texts and sets the day's pictures when the popup opens. The
 * buttons send method names to the root, and these must match the names that the handler's
 * Describe registers.
 */
#include "meta/Layouts.h"
#include "meta/events/DailyChallengePopupHandler.h"
#include "ui/kit/Kit.h"

void BuildDailyChallengePopup(Node& root) {
    const PopupFrame frame(
        root, {.title = "Daily Challenge", .size = {9.6f, 13.2f}, .onClose = "OnClickClose", .ribbon = Tone::Blue});
    auto& popup = frame.Handler<DailyChallengePopupHandler>();
    popup.btnClose = frame.closeButton;

    popup.title = frame.Text("challengeTitle", "", {0, 4.85f}, TextStyle::Heading);
    frame.Rays("rays", {0, 2.7f, 0.5f}, 5.6f);
    popup.missionImg = frame.Image("missionImg", "img_3stars", {0, 2.7f});
    popup.missionDesc =
        frame.Text("missionDesc", "", {0, 0.4f}, TextStyle::Body, {.size = 6, .width = 8, .height = 1.4f});

    popup.progress = frame.Bar("progress", {0.3f, -1}, {6.8f, 0.85f});
    popup.progressIcon = frame.Image("progressIcon", "icon_3stars", {-3.1f, -1}, 1.3f);
    popup.progressText = frame.Text("progressText", "", {0.3f, -1}, TextStyle::Outlined, {.size = 5});

    // Plate, caption, icon and count share this height, so the reward row moves as one.
    constexpr float kRewardY = -2.65f;
    frame.Plate("rewardPlate", "ui_inset", {0, kRewardY}, {7.4f, 1.6f});
    frame.Text("rewardCaption", "Reward", {-2.1f, kRewardY}, TextStyle::Body);
    popup.rewardIcon = frame.Icon("rewardIcon", "img_coin_150", {0.5f, kRewardY + 0.05f}, 1.5f).Owner();
    popup.rewardCoin = frame.Text("rewardCoin", "", {2.25f, kRewardY}, TextStyle::Reward, {.size = 8});

    // The three buttons share one place, since the handler's Init shows exactly one of them at a
    // time.
    const Place action{0, -4.6f};
    popup.btnPlay = frame.Button("btnPlay", "Play", action).Sends(root, "OnClickPlay").node;
    popup.btnClaim = frame.Button("btnClaim", "Claim", action).Sends(root, "OnClickClaim").node;
    popup.btnOK = frame.Button("btnOK", "OK", action).Sends(root, "OnClickOK").node;
    popup.timer = frame.Counter("timer", "ui_clock", {0, frame.Bottom() - 0.15f}, 3.8f);

    const CoinBar top = frame.TopCoins();
    popup.top = top.button.node;
    popup.topItemIcon = top.icon;
    popup.coinCount = top.count;
    popup.coins = frame.FlyingCoins("coins");
}
