/*
 * Builds the lucky spin popup's nodes and gives its handler those it switches or fills: the wheel,
 * the prize panel, the buttons, the waiting panel and the counter of the item won. Stop, Claim,
 * Spin again and OK share one place, as the handler shows at most one of them at a time. Clicks
 * are sent to the root by method name, so these names must match what the handler registers.
 */
#include "meta/Decorations.h"
#include "meta/Layouts.h"
#include "meta/spin/LuckySpinPopupHandler.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kWheelY = 0.9f;
constexpr float kWheelScale = 1.1f;
constexpr float kActionY = -5.2f;

// Returns the inner wheel and not its stand: the handler turns the wheel while rays, rim and
// pointer stay still.
Panel AddWheel(const Panel& frame) {
    const Panel stand = frame.Group("stand", {0, kWheelY});
    stand.node.SetLocalScale(kWheelScale);
    stand.Rays("rays", {0, 0, 0.5f}, 13);

    const Panel wheel = stand.Group("wheel");
    wheel.Image("sectors", "spin_wheel");
    for (int i = 0; i < PrizeWheel::MAX_COUNT; ++i) {
        const Panel sector = wheel.Group(fmt::format("sector{}", i));
        // Sector i is turned back by i steps, so turning the wheel forward by i steps, as the
        // handler does, brings it upright under the pointer at the top.
        sector.node.SetLocalRotation(-PrizeWheel::kSectorAngle * static_cast<float>(i));
        sector.Icon("icon", PrizeWheel::itemSpriteNames[i], {0, 2.62f}, 1.3f);
        const std::string count = (PrizeWheel::IsCoinSector(i) ? "" : "x") + std::to_string(PrizeWheel::itemCounts[i]);
        // Even the small x stands 20 pixels high at 640x1136.
        sector.Text("count", count, {0, 1.6f}, TextStyle::Outlined, {.size = 6.6f});
    }
    stand.Image("rim", "spin_rim");
    stand.Image("pointer", "spin_pointer", {0, 4});
    return wheel;
}

void AddPrize(const Panel& frame, LuckySpinPopupHandler& popup) {
    const Panel prize = frame.Group("rewardRoot", {0, kWheelY, -4});
    prize.Icon("shade", "ui_disc", {}, 7.9f).SetTint(Palette::kNight.WithAlpha(0.6f));
    popup.rewardRoot = prize;

    const Panel popIn = prize.Group("rewardAni");
    // A group of its own, so the handler can hide the card while the prize's icon and count stay
    // visible.
    const Panel card = popIn.Group("rewardBox");
    card.Rays("rays", {}, 8.5f);
    card.Icon("disc", "ui_slot", {}, 4);
    popup.rewardAni = popIn;
    popup.rewardBox = card;
    popup.itemIcon = popIn.Icon("itemIcon", "img_coin_2000", {}, 2.7f);
    popup.itemCount = popIn.Text("itemCount", "", {0, -1.9f}, TextStyle::Reward, {.size = 13});
    // The coins share the icon's parent, which lets the handler copy the icon's local position to
    // start their flight.
    popup.coins = popIn.FlyingCoins("coins");
}

// A countdown that a design may show under a button; this one keeps it to the waiting panel.
Label& AddSpareTimer(const Panel& button) {
    // The handler writes the time left to this label too, so it must exist even while it is
    // inactive.
    Label& label = button.Text("timer", "", {0, -1.3f}, TextStyle::Outlined);
    label.Owner().SetActive(false);
    return label;
}

}  // namespace

void BuildLuckySpinPopup(Node& root) {
    const PopupFrame frame(root, {.size = {}, .backdrop = Palette::kNight.WithAlpha(0.86f)});
    auto& popup = frame.Handler<LuckySpinPopupHandler>();
    popup.wheel = AddWheel(frame);
    frame.Ribbon("title", "Lucky Spin", {0, 7}, 9);
    popup.closeBtn = frame.CloseButton({4.5f, 7.5f, -2}).Sends(root, "OnClickClose").node;
    AddPrize(frame, popup);

    popup.stopBtn = frame.Button("btnStop", "Stop", {0, kActionY}).Sends(root, "OnClickStop").node;

    const KitButton claim = frame.Button("btnClaim", "Claim", {0, kActionY}).Sends(root, "OnClickClaim");
    popup.claimBtn = claim.node;
    popup.claimText = claim.Caption();
    popup.timerTextClam = AddSpareTimer(claim);

    const KitButton watch = frame.Button("btnWatch", "Spin again", {0, kActionY}, Tone::Green, {6.6f, 1.6f});
    popup.watchBtn = watch.WithIcon("ui_video").Sends(root, "OnClickWatch").node;
    // Kept apart from the button's node because the handler turns off the touch area during a
    // video while the button stays in view.
    popup.watchBtnCollider = watch.Box();
    popup.timerText2 = AddSpareTimer(watch);

    // The plate's own node becomes the parent of caption and timer, so one switch shows or hides
    // the waiting panel whole.
    const Panel again = frame.Plate("againText", "ui_frame", {0, kWheelY, -2}, {7, 3.6f}).Owner();
    again.Text("caption", "Next free spin in", {0, 0.6f}, TextStyle::Body, {.size = 6});
    popup.timerText = again.Counter("timer", "ui_clock", {0.1f, -0.45f}, 3.8f);
    popup.againText = again;
    // Shares the close button's method; with no prize on show and no video offered, that closes
    // the popup directly.
    popup.okBtn = frame.Button("btnOK", "OK", {0, kActionY}).Sends(root, "OnClickClose").node;

    const CoinBar top = Decorations::AddCentredCoins(frame);
    popup.top = top.button.node;
    popup.topItemIcon = top.icon.Get<Sprite>();
    popup.topItemText = top.count;
}
