/*
 * Builds the three popups that sell a single product: the starter bundle, the weekend sale and the
 * removal of the ads. AddOffer lays out what the first two share and fills the references that
 * OfferPopupHandler works with. The buttons send their messages by name to the popup's root, so
 * those names must match the ones that the handlers register in Describe.
 */
#include "meta/Layouts.h"
#include "meta/store/AdsFreePopupHandler.h"
#include "meta/store/BundleInfo.h"
#include "meta/store/StarterBundlePopupHandler.h"
#include "meta/store/WeekendSalePopupHandler.h"
#include "ui/kit/Kit.h"

namespace {

constexpr Vec2 kOfferSize{9.6f, 12.6f};

// Sets saleItem, topCoinIcon, coincount and coins, which the handler uses without testing them, so
// a new offer popup has to come through here or set all four itself.
void AddOffer(const PopupFrame& frame, OfferPopupHandler& popup, const BundleInfo::Bundle& bundle) {
    constexpr Vec2 kPicturePlace{0, 2.8f};
    // The rays and the picture share one place, so moving kPicturePlace moves both.
    frame.Rays("rays", Vec3(kPicturePlace, 0.5f), 7);
    popup.saleItem = frame.Icon("saleItem", bundle.spriteName, kPicturePlace, 4.6f);

    const Panel badge = frame.Image("badge", "img_badge_red", {3, 3.7f}, 1.2f).Owner();
    badge.node.SetLocalRotation(-14);
    // A child of the badge, so it tilts along with it.
    badge.Text("text", "Sale!", {}, TextStyle::Outlined, {.size = 6.2f, .outline = ToneOutline(Tone::Red)});

    frame.Icon("coin", "ui_coin", {-1.25f, -0.1f}, 1.3f);
    frame.Text("coinAmount", std::to_string(bundle.coinPrice), {-0.45f, -0.1f}, TextStyle::Reward,
               {.size = 12.5f, .anchor = Align::Left});

    const Panel board = frame.Plate("boosters", "ui_inset", {0, -2.1f}, {7.9f, 2.2f}).Owner();
    const std::pair<const char*, int> boosters[] = {
        {"rainbow", bundle.rainbow}, {"bomb", bundle.bomb}, {"lightning", bundle.lightning}, {"rocket", bundle.rocket}};
    // Four steps of 1.86 put the icons at -2.79, -0.93, 0.93 and 2.79, even about the board's
    // middle. Another booster needs a new start and step.
    float x = -2.79f;
    for (const auto& [item, count] : boosters) {
        // The item's name serves as the node's name and as the end of the picture's: "bomb" shows
        // "icon_bomb".
        const Panel booster = board.Icon(item, fmt::format("icon_{}", item), {x, 0.08f}, 1.45f).Owner();
        booster.Badge("count", std::to_string(count), {0.52f, -0.55f});
        x += 1.86f;
    }

    frame.Button("btnBuy", bundle.PriceLabel(), {0, frame.Bottom() + 1.45f}).Sends(frame.screen.root, "OnClickBuy");

    const CoinBar top = frame.TopCoins();
    popup.topCoinIcon = top.icon;
    popup.coincount = top.count;
    popup.coins = frame.FlyingCoins("coins");
}

}  // namespace

void BuildStarterBundlePopup(Node& root) {
    const PopupFrame frame(
        root, {.title = "Starter Bundle", .size = kOfferSize, .onClose = "OnClickClose", .ribbon = Tone::Purple});
    AddOffer(frame, frame.Handler<StarterBundlePopupHandler>(), BundleInfo::startPack);
}

void BuildWeekendSalePopup(Node& root) {
    const PopupFrame frame(
        root, {.title = "Weekend Sale", .size = kOfferSize, .onClose = "OnClickClose", .ribbon = Tone::Gold});
    // Kept as its own type, because timerText is set below and AddOffer knows only the base class.
    auto& popup = frame.Handler<WeekendSalePopupHandler>();
    AddOffer(frame, popup, BundleInfo::weekendPack);
    popup.timerText = frame.Counter("timer", "ui_clock", {0, frame.Bottom() - 0.15f}, 3.8f);
}

void BuildAdsFreePopup(Node& root) {
    const PopupFrame frame(
        root, {.title = "Remove Ads", .size = {9.4f, 10.4f}, .onClose = "OnClickClose", .ribbon = Tone::Blue});
    auto& popup = frame.Handler<AdsFreePopupHandler>();
    frame.Icon("picture", "img_no_ads", {0, 1.95f}, 3.7f);
    frame.Text("words", "No more banners, and no\nmore ads between levels.", {0, -1.05f}, TextStyle::Body,
               {.size = 5.8f, .width = 8});
    // The caption starts empty; OnEnterPopup writes the catalogue's price into it.
    popup.price = frame.Button("btnBuy", "", {0, frame.Bottom() + 1.55f}).Sends(root, "OnClickBuy").Caption();

    // Lies below the frame's lower edge, outside the panel.
    const KitButton dontShow = frame.BareButton("btnDontShow", {0, frame.Bottom() - 1.35f}, {6.4f, 1.1f});
    dontShow.Sends(root, "OnClickDontShow").Plate("box", "ui_card", {-2.5f, 0}, Vec2(0.95f));
    dontShow.Text("text", "Don't show again", {-1.75f, 0}, TextStyle::Outlined, {.anchor = Align::Left});
    popup.checkIcon = dontShow.Icon("checkIcon", "ui_check", {-2.4f, 0.12f}, 1.05f).Owner();
    // The whole button, so hiding it takes the box, the tick and the words with it. The tick alone
    // is checkIcon, which each click shows or hides.
    popup.dontShowUI = dontShow.node;
}
