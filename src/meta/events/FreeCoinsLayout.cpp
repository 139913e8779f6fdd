/*
 * Builds the free coins popup and hands its nodes to the handler, which writes both texts and
 * chooses between the two buttons.
 */
#include "meta/Layouts.h"
#include "meta/events/FreeCoinsPopupHandler.h"
#include "ui/kit/Kit.h"

void BuildFreeCoinsPopup(Node& root) {
    const PopupFrame frame(
        root, {.title = "Free Coins", .size = {9.4f, 11}, .onClose = "OnClickClose", .ribbon = Tone::Gold});
    auto& popup = frame.Handler<FreeCoinsPopupHandler>();

    // Rays, picture and flying coins share this height, so that the coins start at the picture.
    constexpr float kPictureY = 2.4f;
    frame.Rays("rays", {0, kPictureY}, 5.4f);
    frame.Icon("picture", "ui_coins", {0, kPictureY}, 3.8f);
    popup.desc = frame.Text("desc", "", {0, -0.55f}, TextStyle::Heading, {.width = 8});
    popup.chanceCount = frame.Text("chanceCount", "", {0, -2.2f}, TextStyle::Caption, {.size = 5.2f});

    // Watch and OK share one place, since ShowOffer switches on just one of them.
    const Place action{0, frame.Bottom() + 1.35f};
    popup.btnWatch = frame.Button("btnWatch", "Watch", action, Tone::Green, {5.4f, 1.6f})
                         .WithIcon("ui_video")
                         .Sends(root, "OnClickWatch")
                         .node;
    popup.btnOK = frame.Button("btnOK", "OK", action).Sends(root, "OnClickOK").node;

    const CoinBar top = frame.TopCoins();
    popup.topCoinIcon = top.icon;
    popup.coincount = top.count;
    popup.coins = frame.FlyingCoins("coins", {0, kPictureY, -6});
}
