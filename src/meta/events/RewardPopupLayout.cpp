/*
 * Builds the reward popup: the animated box, the three buttons and the coin bar. One animator
 * state, "play", poses the box, lid, prize and rays afresh from the time on each call, so the
 * handler can replay it for the second opening without resetting any node.
 */
#include "meta/Decorations.h"
#include "meta/Layouts.h"
#include "meta/events/RewardPopupHandler.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kBoxScale = 1.9f;
constexpr float kPrizeY = 2.3f;

// The box rattles, its lid flies off, and the coins rise out of it.
void AddBox(const Panel& stage, RewardPopupHandler& popup) {
    constexpr float kLidY = 0.42f * kBoxScale;
    constexpr float kBurst = 0.45f;

    const Ref<Node> rays = stage.Rays("rays", {0, 1.4f, 0.5f}, 11).Owner();
    const Panel prizePanel = stage.Group("prize");
    prizePanel.Icon("picture", "ui_coins", {-0.9f, 0}, 2.8f);
    popup.rewardCoinText = prizePanel.Text("rewardCoinText", "", {1.5f, -0.1f}, TextStyle::Reward, {.size = 15});
    const Ref<Node> prize = prizePanel;
    const Ref<Node> box = stage.Group("box");
    Panel(*box).Image("base", "gift_base", {}, kBoxScale);
    const Ref<Node> lid = Panel(*box).Image("lid", "gift_lid", {}, kBoxScale).Owner();
    const Ref<Particles> sparkles = Decorations::AddSparkles(stage, "sparkles", {0, 1, -1});

    // The references are captured by value, since the animation runs after this function has
    // returned.
    popup.levelClearBox =
        stage.node.Add<Animator>().AddState("play", {.length = 1}, [=, shown = 0.0f](float t) mutable {
            // Stays 0 while the box rattles, then runs from 0 at the burst to 1 at the end: at t =
            // 0.725 it is 0.5. Lid, prize and rays all follow it, so they start together.
            const float open = Clamp01((t - kBurst) / (1 - kBurst));
            box->SetLocalRotation(t < kBurst ? 7 * Wave(3 * t / kBurst) : 0);
            // The box is squashed to 0.85 as the lid leaves, springs up to 1.08 and settles at 1.
            box->SetLocalScale({1, Keyed(t, {{0.3f, 1}, {kBurst, 0.85f}, {0.58f, 1.08f}, {0.75f, 1}}), 1});
            lid->SetLocalXY(Vec2(0, kLidY) + Vec2(3, 4) * Eased(Ease::OutCubic, open));
            lid->SetLocalRotation(-50 * open);
            lid->SetOpacity(1 - Eased(Ease::InCubic, open));
            prize->SetLocalY(kPrizeY * Eased(Ease::OutBack, open));
            prize->SetLocalScale(Eased(Ease::OutQuad, open));
            rays->SetOpacity(open);
            // Plays the sparkles only on the call that crosses the burst, such as a step from 0.44
            // to 0.46. The exchange stands first so that it stores the time on every call, and a
            // replay from 0 arms it again.
            if (std::exchange(shown, t) < kBurst && t >= kBurst) sparkles->Play();
        });
}

}  // namespace

void BuildRewardPopup(Node& root) {
    const PopupFrame frame(root, {.size = {}, .backdrop = Palette::kNight.WithAlpha(0.86f)});
    auto& popup = frame.Handler<RewardPopupHandler>();
    frame.Ribbon("title", "Vivra Box", {0, 5.8f}, 9.5f, Tone::Purple);
    AddBox(frame.Group("levelClearBox", {0, -0.4f}), popup);

    // Claim and Open share one place, as the handler never shows both.
    popup.btnClaim = frame.Button("btnClaim", "Claim", {0, -4.2f}).Sends(root, "OnClickClaim").node;
    popup.btnOpen = frame.Button("btnOpen", "Open again", {0, -4.2f}, Tone::Green, {6.8f, 1.6f})
                        .WithIcon("ui_video")
                        .Sends(root, "OnClickOpen")
                        .node;
    popup.btnQiut =
        frame.Button("btnQuit", "No, thanks", {0, -6}, Tone::Blue, {4.4f, 1.25f}).Sends(root, "OnClickQuit").node;

    const CoinBar top = frame.TopCoins();
    popup.topCoinIcon = top.icon;
    popup.coinText = top.count;
    // Starts the coins at the raised prize: the picture's x of -0.9, and its height less the 0.4
    // by which the box's group is lowered, 2.3 - 0.4 = 1.9.
    popup.coins = frame.FlyingCoins("coins", {-0.9f, kPrizeY - 0.4f, -6});
}
