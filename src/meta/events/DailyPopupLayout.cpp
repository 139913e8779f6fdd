/*
 * Builds the daily reward popup: one cell for each day, drawn from the same gift table that the
 * handler pays from, a claim button and the coin bar. A cell holds its open, secret and taken
 * looks all at once, and DailyItem switches between them when the popup opens. The handler walks
 * through every day, so each entry of its array must be filled here.
 */
#include "meta/Decorations.h"
#include "meta/Layouts.h"
#include "meta/events/DailyPopupHandler.h"
#include "ui/kit/Kit.h"

namespace {

constexpr Vec2 kCellSize{2.6f, 2.85f};
constexpr Vec2 kCellStep{2.85f, 3.1f};

// Coins get their picture by amount, so 80 gives "img_coin_900" and 100 gives "img_coin_2000".
// Other gifts use an icon named after their id, such as "icon_bomb".
std::string PictureOf(const DailyReward::Gift& gift) {
    if (std::string_view(gift.itemId) != "coin") return std::string("icon_") + gift.itemId;
    return gift.count >= 100 ? "img_coin_2000" : gift.count >= 60 ? "img_coin_900" : "img_coin_150";
}

DailyItem& AddCell(const Panel& frame, int day, Vec2 at, Vec2 size) {
    const Panel cell = frame.Group(fmt::format("day{}", day + 1), at);
    auto& item = cell.node.Add<DailyItem>();
    cell.Plate("plate", "ui_card", {0, 0, 0.2f}, size);

    const Place heading{0, size.y / 2 - 0.45f};
    const Panel today = cell.Group("today");
    today.Plate("highlight", "rush_highlight", {0, 0, 0.1f}, size);
    today.Text("text", "Today", heading, TextStyle::Outlined, {.size = 5, .outline = ToneOutline(Tone::Green)});
    item.today = today;
    item.day = cell.Text("day", fmt::format("Day {}", day + 1), heading, TextStyle::Body, {.size = 4.8f}).Owner();

    const Panel pictures = cell.Group("item", {0, 0});
    const Panel counts = cell.Group("rewardList", {0, -0.88f});
    const auto gifts = DailyReward::GiftsOf(day);
    const auto giftCount = static_cast<float>(gifts.size());
    // The gifts share the width evenly and are centred: in a cell 2.6 wide, two gifts get a step
    // of 1.15 and sit at -0.575 and 0.575. The count divides here, so a day needs at least one
    // gift.
    const float step = (size.x - 0.3f) / giftCount;
    float x = -step * (giftCount - 1) / 2;
    for (const DailyReward::Gift& gift : gifts) {
        pictures.Icon(gift.itemId, PictureOf(gift), {x, 0}, std::min(step, 1.45f));
        counts.Text(gift.itemId, std::to_string(gift.count), {x, 0}, TextStyle::Outlined);
        x += step;
    }
    item.item = pictures;
    item.rewardList = counts;
    item.rewardBox = cell.Icon("rewardBox", "img_daily_gift", {0, -0.28f}, 1.75f).Owner();

    Sprite& curtain = cell.Plate("curtain", "ui_rounded", {}, size);
    curtain.SetTint(Palette::kDarkWood.WithAlpha(0.4f));
    item.curtain = curtain.Owner();
    item.checkIcon = cell.Icon("checkIcon", "ui_check", {0, -0.1f}, 1.6f).Owner();
    return item;
}

}  // namespace

void BuildDailyPopup(Node& root) {
    const PopupFrame frame(root, {.title = "Daily Reward", .size = {10.2f, 13.6f}});
    auto& popup = frame.Handler<DailyPopupHandler>();

    // Two rows of three, and the last day across the third.
    constexpr int kLastDay = DailyReward::kDays - 1;
    for (int day = 0; day <= kLastDay; ++day) {
        // Columns run from -1 to 1, so day 4 lies in row 1, column 0, at (0, 0.75). The last day
        // takes the middle column of row 2 and is two steps wider: 2.6 + 5.7 = 8.3, the span of
        // the three cells above it.
        const int row = day / 3;
        const int column = day == kLastDay ? 0 : day % 3 - 1;
        const Vec2 size = day == kLastDay ? kCellSize + Vec2(2 * kCellStep.x, 0) : kCellSize;
        popup.daily[day] = AddCell(frame, day, Vec2(0, 3.85f) + kCellStep * Vec2(column, -row), size);
    }
    popup.claimButton = frame.Button("btnClaim", "Claim", {0, frame.Bottom() + 1.25f}).Sends(root, "OnClickClaim").node;

    const CoinBar top = Decorations::AddCentredCoins(frame);
    popup.topCoinIcon = top.icon;
    popup.coinText = top.count;
    popup.coins = frame.FlyingCoins("coins");
}
