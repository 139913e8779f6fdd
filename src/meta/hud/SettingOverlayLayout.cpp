#include "meta/Layouts.h"
#include "meta/hud/SettingOverlayHandler.h"
#include "ui/animation/AnimateScaleUpAndDown.h"
#include "ui/kit/CoinReadout.h"
#include "ui/kit/Kit.h"

namespace {

using Hud = SettingOverlayHandler;

// The columns are laid out for a view this wide, and keep their distance from the edges of a wider one.
constexpr float kHalfWidth = Camera::kDefaultView.x / 2;
constexpr float kColumnX = 4.3f;
constexpr float kTopRowY = -0.85f;
constexpr float kItemZ = 3;
constexpr Vec2 kTagPlace{0, -0.88f};
// As wide as the columns' distance from the edge allows, so that the words keep letters of 20 pixels at 640x1136.
constexpr Vec2 kTagSize{2.44f, 0.62f};
constexpr float kWordsSize = 5.2f;

// A round button with a picture.
struct Medallion {
    Medallion(const Panel& column, std::string name, std::string_view picture, Vec2 at = {})
        : button(column.BareButton(std::move(name), Vec3(at, kItemZ), {2, 2.2f})),
          body(button.Group("body")),
          icon(body.Group("holder", {0, 0.16f}).Icon("icon", picture, {}, 1.42f)),
          pulse(body.node.Add<AnimateScaleUpAndDown>()) {
        body.Image("plate", "hud_medallion", {0, 0.1f, 0.1f}, 0.98f);
    }

    Label& Words(std::string name, std::string_view words = {}) const {
        return body.Text(std::move(name), words, Vec3(kTagPlace, -0.2f), TextStyle::Outlined,
                         {.size = kWordsSize, .width = kTagSize.x - 0.3f});
    }

    Label& Tag(std::string name, std::string_view words = {}) const {
        body.Plate("tag", "ui_pill", kTagPlace, kTagSize);
        return Words(std::move(name), words);
    }

    Node& Lock() const { return body.Icon("lock", "ui_lock", {0.58f, -0.12f, -0.1f}, 0.85f).Owner(); }

    // Shown while a reward waits. Its caption, when it has one, covers the tag.
    Node& Call(std::string name, std::string_view caption = {}) const {
        const Panel call = body.Group(std::move(name), {0, 0, -0.3f});
        call.Icon("alert", "ui_alert", {0.68f, 0.74f}, 0.7f);
        if (!caption.empty()) call.Badge("badge", caption, kTagPlace, kTagSize + Vec2(0.04f, 0.24f));
        return call;
    }

    KitButton button;
    Panel body;
    Sprite& icon;
    AnimateScaleUpAndDown& pulse;
};

void AddLeftColumn(const Member& screen, Hud& hud) {
    const Panel left = screen.Anchored("topLeft", Align::TopLeft).Group("left", {kHalfWidth, 0});

    const CoinBar coins = left.Coins("btnCoins", {-3.25f, kTopRowY, kItemZ}, /*hasPlus=*/true);
    coins.button.Sends(screen.root, "OnClickStore");
    hud.coincount = coins.count;
    // Beneath a popup with its own counter, this one shows that one's number.
    coins.button.node.Get<CoinReadout>().canLead = false;
    hud.starcount = left.Counter("stars", "ui_star", {0.8f, kTopRowY, kItemZ}, 2.6f);
    const KitButton store = left.RoundButton("btnStore", "hud_stall", {3.1f, kTopRowY, kItemZ}, Tone::Gold, 1.36f);
    store.Sends(screen.root, "OnClickStore");

    const Medallion box(left, "btnLevelClearBox", "gift_closed", {-kColumnX, hud.setPositionY.y});
    hud.levelClearBox = box.button.Sends(screen.root, "OnClickLevelClearBox").node;
    hud.levelClearBoxIcon = box.icon.Owner();
    hud.levelClearBoxText = box.Tag("levelClearBoxText");
    hud.levelClearBoxOpen = box.Call("levelClearBoxOpen", "Open");
    hud.aniLevelClearBox = box.pulse;

    const Medallion spin(left, "btnLuckySpin", "hud_wheel", {-kColumnX, hud.setPositionY.y + hud.boundY});
    hud.luckySpin = spin.button.Sends(screen.root, "OnClickLuckySpin").Box();
    hud.luckyIcon = spin.icon.Owner();
    hud.luckySpinUI = spin.body.Plate("luckySpinUI", "ui_badge_gold", kTagPlace, kTagSize + 0.08f).Owner();
    hud.luckySpinText = spin.Tag("luckySpinText");
    hud.luckySpinLockSprite = spin.Lock();
    hud.luckySpinClick = spin.Call("luckySpinClick", "Spin!");
    hud.aniLuckySpin = spin.pulse;

    hud.leftItem = {coins.button.node, hud.starcount->Owner().Parent(), store.node, box.button.node, spin.button.node};
}

void AddChallenge(const Panel& right, Hud& hud) {
    const Medallion challenge(right, "btnChallenge", "btn_trophy");
    hud.challenge = challenge.button.Sends(hud.Owner(), "OnClickDailyChallenge").node;
    hud.challengeCollider = challenge.button.Box();
    hud.challengeIcon = challenge.icon;
    hud.aniChallenge = challenge.pulse;
    hud.challengeProgress = challenge.body.Bar("progress", kTagPlace, kTagSize);
    hud.challengeText = challenge.Words("challengeText");
    hud.challengeLock = challenge.Lock();
    hud.challengeBtnOpen = challenge.Call("challengeBtnOpen");

    const Panel timer = challenge.body.Group("timerbar");
    // Just below the tag, and clear of the next button in the column.
    hud.challengeRemainTime = timer.Badge("time", "", {0, -0.06f}, {2.4f, 0.64f}, Tone::Blue);
    hud.challengeRemainTime->SetFontSize(kWordsSize);
    hud.challengeTimerbar = timer;
}

void AddRightColumn(const Member& screen, Hud& hud) {
    const Panel right = screen.Anchored("topRight", Align::TopRight).Group("right", {-kHalfWidth, 0});

    const KitButton settings =
        right.RoundButton("btnSetting", "ui_glyph_gear", {4.65f, kTopRowY, kItemZ}, Tone::Blue, 1.36f);
    settings.Sends(screen.root, "OnClickSetting");

    AddChallenge(right, hud);

    const Medallion rush(right, "btnVivraRush", "hud_rush");
    hud.vivraRush = rush.button.Sends(screen.root, "OnClickVivraRush").node;
    hud.vivraRushText = rush.Tag("vivraRushText");

    const Medallion sale(right, "btnWeekendSale", "img_weekendsale");
    hud.weekendSale = sale.button.Sends(screen.root, "OnClickWeekendSale").node;
    hud.weekendSaleTime = sale.Tag("weekendSaleTime");

    const Medallion starter(right, "btnStarterPack", "bundle_1.99");
    hud.starterPack = starter.button.Sends(screen.root, "OnClickStarterPack").node;
    starter.Tag("caption", "Starter");

    hud.rightItem = {settings.node, hud.challenge, hud.vivraRush, hud.weekendSale, hud.starterPack};
}

}  // namespace

// The wood behind the top row, across the whole view and up past its edge, so that nothing of the map shows between
// or through the counters and buttons there, nor takes a tap that lands on it. It stays when the columns slide away.
void AddTopBar(const Member& screen) {
    constexpr float kLowerEdge = -1.78f;
    constexpr float kOverhang = 1;
    const float width = screen.cam.ViewSize().x + 2 * kOverhang;
    const Vec2 size{width, kOverhang - kLowerEdge};
    const Panel top = screen.Anchored("topBar", Align::Top);
    top.Plate("wood", "ui_wood", {0, kLowerEdge + size.y / 2, kItemZ + 1}, size);
    top.TouchArea("cover", {0, kLowerEdge + size.y / 2, kItemZ + 1}, size);
}

void BuildSettingOverlay(Node& root) {
    const Member screen(root);
    auto& hud = screen.Handler<Hud>();
    AddTopBar(screen);
    AddLeftColumn(screen, hud);
    AddRightColumn(screen, hud);

    hud.dataSet = screen.Anchored("top", Align::Top).Text("dataSet", "", {0, -2}, TextStyle::Outlined, {.size = 4.5f});
    Panel(hud.dataSet->Owner()).TouchArea("btnDataSet", {}, {4, 0.9f}).Sends(root, "OnClickDataSet");
}
