/*
 * Builds the store popup and the row that shows a bundle. BuildStorePopup makes the lasting parts:
 * the board, the scrolled list with its remove-ads and coin pack rows, the footer and the coin
 * counter. Those rows get no place of their own here, because StorePopupHandler::LayOut stacks
 * them each time. BuildBundleItem makes one bundle row, which the handler takes from a pool and
 * fills. The board's top is fixed while its bottom follows the view, so a taller screen gets a
 * longer list.
 */
#include "meta/Decorations.h"
#include "meta/Layouts.h"
#include "meta/store/BundleItem.h"
#include "meta/store/StoreItem.h"
#include "meta/store/StorePopupHandler.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kRowWidth = 9.6f;
constexpr Vec2 kBuySize{3, 1.25f};
constexpr float kBuyX = 3.05f;

struct CoinPack {
    const char* id;
    const char* picture;
};

// The rows are added, and later listed, in this order. Amounts and prices are not given here, as
// StoreItem takes them from the catalogue by id.
constexpr CoinPack kCoinPacks[] = {{"coin150", "img_coin_150"},
                                   {"coin400", "img_coin_900"},
                                   {"coin900", "img_coin_2000"},
                                   {"coin2000", "img_coin_pot"},
                                   {"coin4500", "img_coin_chest"}};

// The parts of a plain row that its user still has to fill or keep.
struct PlainRow {
    Panel row;
    Node& icon;
    Label& words;
    Label& price;
};

// Makes a row with an icon, words and a buy button, for the removal of the ads and for the coin
// packs. The words and the price start empty. The message goes to root, which is the popup and not
// the row.
PlainRow AddPlainRow(const Panel& list, Node& root, std::string name, std::string_view picture, std::string message) {
    const Panel row = list.Group(std::move(name));
    row.Plate("bg", "ui_card", {}, {kRowWidth, 1.76f});
    Node& icon = row.Icon("icon", picture, {-3.6f, 0.05f}, 1.5f).Owner();
    Label& words = row.Text("words", "", {-2.4f, 0.05f}, TextStyle::Heading, {.width = 3.7f, .anchor = Align::Left});
    // The button must stay a direct child of the row: the store's handler finds the StoreItem on
    // the button's parent.
    const KitButton buy =
        row.Button("btnBuy", "", {kBuyX, 0.03f}, Tone::Green, kBuySize).Sends(root, std::move(message));
    return {row, icon, words, buy.Caption()};
}

// The rows are placed from the middle of the screen, so the list's window reaches up as well as down from its origin.
ScrollList AddList(const Panel& frame, const Rect& window) {
    const ScrollList list = frame.Scroll("scroll", {}, window.Size());
    // The touch area is centred on the window, not on the origin. From -6.45 to 6.75, for example,
    // the centre is at 0.15.
    list.area.backgroundUIItem->Owner().Get<HitBox>().center = {window.Center(), 0};
    // The clip takes the same window, so that rows are cut off where touches end.
    list.content.node.FindAbove<ClipArea>()->area = window;
    return list;
}

// A tall screen leaves room on the board under the short list's last row. The picture there lies in the list, behind
// the fourth bundle row, which hides it wherever the long list passes; it is left out where the room is too small for
// it.
void AddPond(const Panel& content, float listBottom) {
    constexpr float kTop = -5.75f;
    constexpr float kFourthRowBottom = -9.9f;
    constexpr float kLeastRoom = 1.5f;
    constexpr float kLargest = 1.15f;
    constexpr float kPictureHeight = 3;
    // Limits the room to the part that the fourth row can hide; a lower list bottom adds nothing.
    const float bottom = std::max(listBottom, kFourthRowBottom);
    const float room = kTop - bottom;
    if (room < kLeastRoom) return;
    // With the list's bottom at -8 the room is 2.25, the scale 0.75 and the middle -6.875. At -12
    // the bottom counts as -9.9, the room is 4.15 and the scale stops at 1.15. At -7 the room is
    // 1.25 and there is no picture.
    const float scale = std::min(kLargest, room / kPictureHeight);
    content.Image("pond", "store_pond", {0, kTop - room / 2, -3}, scale);
}

// Gives back the count's label, which stays empty until BundleItem::SetForm writes it.
Label& AddBooster(const Panel& board, std::string_view item, Vec2 at) {
    const Panel booster = board.Group(std::string(item), at);
    booster.Icon("icon", fmt::format("icon_{}", item), {0, 0.22f}, 1.05f);
    return booster.Text("count", "", {0, -0.5f}, TextStyle::Outlined, {.size = 5.2f});
}

}  // namespace

void BuildStorePopup(Node& root) {
    constexpr float kBoardTop = 8.2f;
    constexpr float kListBottomAboveView = 3.55f;
    const PopupFrame frame(root, {.size = {}, .center = {}});
    auto& popup = frame.Handler<StorePopupHandler>();

    // The list scrolls by the bottom of the screen, so the board and its footer keep their distance from that.
    const float viewBottom = -frame.screen.cam.ViewSize().y / 2;
    // In a view 20 high the bottom is at -10 and the board ends at -8.4.
    const float boardBottom = viewBottom + 1.6f;
    // The plate reaches 0.22 past the board at the top and the bottom: for a board from -8.4 to
    // 8.2 it is 17.04 high around -0.1.
    frame.Plate("frame", "ui_frame", {0, (kBoardTop + boardBottom) / 2, 1}, {11.3f, kBoardTop - boardBottom + 0.44f});
    frame.Ribbon("title", "Store", {0, kBoardTop - 0.55f}, 8.6f, Tone::Gold);
    frame.CloseButton({4.75f, kBoardTop - 0.15f, -2}).Sends(root, "OnClickClose");

    // The window ends 3.55 above the view's bottom, just over the footer's buttons, whose tops
    // reach 3.425. Changing one of these distances means checking the other.
    const ScrollList list = AddList(frame, {{-5, viewBottom + kListBottomAboveView}, {5, 6.75f}});
    popup.scroll = list.area;
    popup.contents = list.content;

    // Given the same bottom as the list's window, since the picture fills the room that is left
    // above it.
    AddPond(list.content, viewBottom + kListBottomAboveView);

    const PlainRow ads = AddPlainRow(list.content, root, "removeads", "img_no_ads", "OnClickRemoveads");
    ads.words.SetText("Remove Ads");
    // The whole row is kept, because the handler hides it while the list is short or once the ads
    // are gone.
    popup.removeads = ads.row;
    popup.removeadsPrice = ads.price;

    for (const CoinPack& pack : kCoinPacks) {
        const PlainRow row = AddPlainRow(list.content, root, pack.id, pack.picture, "OnClickCoin");
        auto& item = row.row.node.Add<StoreItem>();
        // One id names both the product to buy and the settings key that marks its sale. The count
        // stays 0, which tells SetForm to take it from the catalogue.
        item.iap = item.key = pack.id;
        // Where the bought coins start their flight.
        item.icon = row.icon;
        item.countText = row.words;
        item.priceText = row.price;
        popup.storeItems.emplace_back(item);
    }

    const float footerY = viewBottom + 2.85f;
    // No caption yet: LayOut writes "Show more" or "Show less".
    popup.btnShowText =
        frame.Button("btnShow", "", {0, footerY, -1}, Tone::Blue, {4.2f, 1.15f}).Sends(root, "OnClickShow").Caption();
    popup.btnRestore = frame.Button("btnRestore", "Restore", {3.6f, footerY, -1}, Tone::Purple, {2.6f, 1})
                           .Sends(root, "OnClickRestore")
                           .node;

    const CoinBar top = Decorations::AddCentredCoins(frame);
    popup.topCoinIcon = top.icon;
    popup.coincount = top.count;
    popup.coins = frame.FlyingCoins("coins");
}

void BuildBundleItem(Node& root) {
    constexpr Vec2 kPicturePlace{-2.95f, 0.42f};
    constexpr float kLowerY = -1.08f;
    const Panel row(root);
    auto& item = root.Add<BundleItem>();

    // The pictures named here and below are only first ones; SetForm replaces those of the
    // background, the board, the bundle and the badge.
    item.bg = row.Plate("bg", "bg_list_blue", {}, {kRowWidth, 3.98f});
    item.backLight = row.Icon("backLight", "ui_rays", {kPicturePlace.x, 0.2f}, 3.5f).Owner();
    item.bundleImg = row.Image("bundleImg", "bundle_1.99", kPicturePlace, 1.08f);
    // The coins fly from the bundle's picture, not from the small coin beside the amount.
    item.icon = item.bundleImg->Owner();
    row.Icon("coin", "ui_coin", {-4.02f, kLowerY - 0.1f}, 0.9f);
    item.coinCount = row.Text("coinCount", "", {-3.45f, kLowerY - 0.1f}, TextStyle::Reward,
                              {.size = 8.5f, .width = 2.1f, .anchor = Align::Left});

    item.countBoard = row.Plate("countBoard", "bg_list_inner_blue", {1.75f, 0.68f}, {5.6f, 1.95f});
    // The four counts are placed from the board's middle, 1.32 apart, and move with the board.
    const Panel board = item.countBoard->Owner();
    item.rainbowCount = AddBooster(board, "rainbow", {-1.98f, 0});
    item.bombCount = AddBooster(board, "bomb", {-0.66f, 0});
    item.lightningCount = AddBooster(board, "lightning", {0.66f, 0});
    item.rocketCount = AddBooster(board, "rocket", {1.98f, 0});

    // Sent to the row itself, unlike the buttons of the plain rows, as BundleItem handles its own
    // sale.
    const KitButton buy =
        row.Button("btnBuy", "", {kBuyX, kLowerY}, Tone::Green, kBuySize).Nested().Sends(root, "OnClickCoin");
    item.uiitem = buy.item;
    item.iapPrice = buy.Caption();

    item.badgeImg = row.Image("badge", "img_badge_red", {-4.15f, 1.35f}, 0.85f);
    item.badge = item.badgeImg->Owner();
    item.badge->SetLocalRotation(14);
    // Placed inside the badge, so it tilts and hides with it.
    item.badgeMsg = Panel(*item.badge)
                        .Text("text", "", {}, TextStyle::Outlined,
                              {.size = 4.9f, .width = 1.3f, .outline = ToneOutline(Tone::Red)});

    item.timeText = row.Badge("timebar", "", {-0.2f, kLowerY}, {3.45f, 0.82f}, Tone::Red);
    // The label's parent is the whole badge, so switching timebar off hides the plate as well as
    // the text.
    item.timebar = item.timeText->Owner().Parent();
}
