/*
 * Builds the two views of the test ads, a modal card and a strip at the bottom, which draw their
 * games from one rotating list and share the layout of icon, title and slogan. On a rewarded card
 * a Countdown stands where the button will be and changes places with it when the time is up. The
 * button, the close button and the back key all run the same closure, which closes the sheet and
 * reports whether the ad was watched.
 */
#include "device/desktop/TestAdViews.h"

#include <fmt/format.h>

#include <array>

#include "device/desktop/CanvasParts.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/world/Time.h"

namespace device {
namespace {

using namespace parts;
using engine::CanvasImage, engine::Color, engine::Node, engine::Ref;
namespace Align = engine::Align;

constexpr float kVideoSeconds = 3;
constexpr float kBannerShareOfView = 0.078125f;

struct InventedGame {
    const char* art;
    const char* title;
    const char* slogan;
};

// In turn, so that ads take nothing from the game's random draws.
const InventedGame& NextGame() {
    static constexpr std::array kGames{InventedGame{"sails", "Paper Sails", "Fold a boat. Chase the wind."},
                                       InventedGame{"comet", "Comet Kitchen", "Bake a whole galaxy!"},
                                       InventedGame{"moss", "Mossy Hollow", "Grow a tiny forest town."}};
    static std::size_t shown = 0;
    // The counter is shared by cards and banners, and the remainder wraps it: sails, comet, moss,
    // then sails again.
    return kGames[shown++ % kGames.size()];
}

// The game's icon, with its title and slogan beside it, at the left of a row of the given height.
void AddByline(Node& row, const InventedGame& game, float height, Color title, Color slogan) {
    // The measures are shares of the row's height, so one layout serves the card at 92 and the
    // banner at 70. At 70 the icon is 70 wide and the text starts at 82.6.
    const float left = height * 1.18f;
    const engine::Vec2 line{height * 4.4f, height * 0.56f};
    AddImage(row, "icon", fmt::format("promo_icon_{}", game.art), {Align::Left, {0, 0}, {height, height}});
    AddText(row, "title", game.title, {Align::TopLeft, {left, 0}, line}, height * 0.44f, title, Align::Left);
    AddText(row, "slogan", game.slogan, {Align::BottomLeft, {left, 0}, line}, height * 0.29f, slogan, Align::Left);
}

// Fills the bar of a rewarded card, then puts the button in its place.
class Countdown : public engine::Component {
public:
    Ref<CanvasImage> fill;
    Ref<engine::Label> label;
    Ref<Node> button;

    bool IsOver() const { return watched >= kVideoSeconds; }

    // Brings the bar, the text and the button in line with the time watched. After 1.2 seconds the
    // bar is 0.4 full and the text says 2, as the remaining 1.8 is rounded up; from 3 seconds on
    // the button shows and this node is switched off.
    void Show() const {
        fill->SetCrop({{0, 0}, {engine::Clamp01(watched / kVideoSeconds), 1}});
        label->SetText(fmt::format("Reward in {:.0f}", std::ceil(kVideoSeconds - watched)));
        button->SetActive(IsOver());
        Owner().SetActive(!IsOver());
    }

private:
    void OnFrame() override {
        watched += engine::Time::RealDelta();
        Show();
    }

    float watched = 0;
};

Countdown& AddCountdown(Node& card, Node& button) {
    Node& node = AddRect(card, "countdown", {Align::Bottom, {0, 66}, {440, 92}});
    CanvasImage& track = AddImage(node, "track", "ui_track", {Align::Bottom, {0, 0}, {440, 42}});
    track.SetTint(Color::Hex(0x5b3012));

    // The three references must be set before Show, which uses them all. Calling it here hides the
    // button and fills in the text before the first frame.
    auto& countdown = node.Add<Countdown>();
    countdown.fill = AddImage(track.Owner(), "fill", "ui_fill_green", {Align::Center, {0, 1}, {424, 27}});
    countdown.label = AddText(node, "label", "", {Align::Top, {0, 0}, {440, 46}}, 32);
    countdown.button = button;
    countdown.Show();
    return countdown;
}

}  // namespace

Sheet ShowTestAdCard(TestAdCard ad) {
    const InventedGame& game = NextGame();
    const Sheet sheet("TestAd", {596, 830});
    Node& card = sheet.Card();
    card.Get<CanvasImage>().SetPicture("ui_frame");

    // The closure is needed to make the button, and the countdown needs the button, so the closure
    // gets a shared box that is filled further down. Its copies all see the same box.
    const auto countdown = std::make_shared<Ref<Countdown>>();
    const auto dismiss = [sheet, countdown, onDismiss = std::move(ad.onDismiss)] {
        sheet.Close();
        // On a card without a reward the box stays empty, and the ad counts as watched.
        onDismiss(!*countdown || (*countdown)->IsOver());
    };

    // A click on the poster does not close the card; it just calls onClick.
    MakeButton(AddImage(card, "poster", fmt::format("promo_poster_{}", game.art), {Align::Top, {0, -48}, {500, 465}}),
               std::move(ad.onClick));
    AddBadge(card, "badge", "Test ad", {Align::TopLeft, {62, -62}, {128, 46}});
    AddByline(AddRect(card, "game", {Align::Top, {0, -538}, {496, 92}}), game, 92, kInk, kSoftInk);
    Node& button = AddButton(card, "btnDone", ad.isRewarded ? "Collect" : "Continue", Tone::Green,
                             {Align::Bottom, {0, 54}, {320, 104}}, dismiss);
    if (ad.isRewarded) *countdown = AddCountdown(card, button);
    AddCloseButton(card, dismiss);
    sheet.OnBack(dismiss);
    return sheet;
}

Node& BuildTestBanner(std::function<void()> onClick) {
    // One below the lowest order of a sheet with rank 0, so dialogs cover the banner.
    Node& root = engine::Canvas::Create("TestBanner", engine::Canvas::kSystemOrder - 1);
    root.KeepAcrossStages();
    root.SetActive(false);

    // Measured once, when the banner is built. A view 1280 high gives a strip of 100.
    const engine::Vec2 view = engine::Canvas::Size();
    CanvasImage& strip =
        AddImage(root, "strip", "device_banner_strip", {Align::Bottom, {0, 0}, {view.x, view.y * kBannerShareOfView}});
    Node& row = AddRect(strip.Owner(), "game", {Align::Center, {0, -2}, {600, 70}});
    AddByline(row, NextGame(), 70, Color::White(), Color::Hex(0xc3ccff));
    AddBadge(row, "badge", "Test ad", {Align::Right, {0, 0}, {112, 40}});
    // The whole strip reacts to a click, not just the row with the game.
    MakeButton(strip, std::move(onClick));
    return root;
}

}  // namespace device
