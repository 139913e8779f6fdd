/*
 * Checks ready-made interface pieces by building them in a running game, moving its time on with
 * Step, Wait, SkipTime or Settle, and reading back positions, texts, sounds or pixels. Tests that
 * need named screens such as One or PopupWnd start a Screens; the countdown and the alerts get by
 * with a Game. The alert test judges a captured picture, in which RowsOf measures the height of
 * lettering and PixelAt reads single colours.
 */
#include "Screens.h"
#include "device/Device.h"
#include "engine/canvas/CanvasRect.h"
#include "support/StandIns.h"
#include "ui/kit/Countdown.h"
#include "ui/kit/Sticky.h"
#include "ui/kit/VideoOffer.h"
#include "ui/scene/PopupHandler.h"
#include "ui/widget/IOSSwitch.h"

namespace {

void BuildSampler(Node& root) {
    const PopupFrame frame(root, {.title = "Level 128", .size = {9.6f, 14}, .onClose = "OnEscape"});
    frame.Handler<PopupHandler>();
    frame.TopCoins(true).count.SetText("1,250");
    frame.Rays("rays", {0, 4.3f}, 5);
    frame.Image("star", "ui_star", {-1.1f, 4.4f});
    frame.Image("noStar", "ui_star_empty", {1.1f, 4.4f});
    frame.Text("caption", "Score", {0, 2.8f}, TextStyle::Caption);
    frame.Text("number", "24,960", {0, 2}, TextStyle::Number);
    frame.Bar("bar", {-1.6f, 0.8f}, {4.6f, 0.7f}, Tone::Gold).SetPercent(60);
    frame.Counter("timer", "ui_clock", {2.6f, 0.8f}).SetText("05:03:09");
    frame.Plate("inset", "ui_inset", {0, -0.9f}, {8, 1.8f});
    frame.Text("body", "Pop every bubble to set the ducklings free!", {0, -0.9f}, TextStyle::Body, {.wrap = 7});
    frame.RoundButton("btnGear", "ui_glyph_gear", {-3.2f, -2.8f}).Badge("count", "3", {0.6f, -0.5f});
    IOSSwitch::Build(frame, "switch", {-0.9f, -2.8f});
    frame.Button("btnWatch", "Free", {2.3f, -2.8f}, Tone::Blue, {3.6f, 1.3f}).WithIcon("ui_video");
    frame.Button("btnNext", "Next", {0, frame.Bottom() + 1.4f});
}

}  // namespace

TEST(Kit, EverythingInASamplePopupLiesOnTheScreen) {
    Screens game;
    Node& root = game.Get("PopupWnd").AddChild("Sampler");
    root.SetActive(false);
    BuildSampler(root);
    Scene::RegistPopup(root);
    Scene::ShowPopup("Sampler");
    game.Step();
    game.Screenshot("kit");

    const Rect view = Scene::PopupCamera()->WorldView();
    for (const char* part : {"panel", "topLeft"}) {
        const Rect bounds = Scene::GetRenderBound(root.Child(part));
        // Cutting the bounds to the view gives back the same rectangle only if no side sticks out,
        // so equality means the part lies wholly inside.
        EXPECT_EQ(bounds.Intersection(view), bounds) << part;
    }
}

TEST(Kit, ButtonsHaveDistinctIdsThatDoNotChange) {
    Screens game;
    const auto idOf = [&](const char* member) { return game.Root(member).Child("btn").Get<Qorx::Sticky>().StickyId(); };
    EXPECT_EQ(idOf("One"), "Qorx-9e898f19-cee4-4277-8159-804c5abf3b1f");
    EXPECT_NE(idOf("Two"), idOf("One"));

    auto& late = Node::Create("late").Add<Qorx::Sticky>();
    game.Step();
    // Only the form of this id is tested: after the prefix, 36 characters out of dashes, digits
    // and a to f, the length of a UUID in text.
    EXPECT_THAT(late.StickyId(), testing::MatchesRegex("Qorx-UNSAFE-[-0-9a-f]{36}"));
}

TEST(Kit, FiveCoinsFlyToTheCounterWithASoundEach) {
    Screens game(With([](const Member& scene) { scene.FlyingCoins("coins"); }));
    auto& flight = game.Get("coins").Get<CoinFlight>();
    const RoutineHandle flying = flight.Start(flight.CoFly(game.Get("One/btn")));
    game.Wait(0.3f);
    EXPECT_LT(game.Get("coin0").Position().x, -1.5f);
    game.Wait(1.15f);
    // At 0.3 + 1.15 = 1.45 seconds the last coin, number 4 counting from 0, is at its goal; 0.1
    // seconds later it must be hidden and the routine over.
    EXPECT_THAT(game.Get("coin4").Position(), IsAbout(Vec2(0, -7)));
    game.Wait(0.1f);
    EXPECT_FALSE(flying.IsRunning() || game.Shows("coin4"));
    EXPECT_EQ(game.Played("common_getcoin"), 5);
}

TEST(Kit, AVideoOfferUnlocksBeforeItAnswers) {
    Screens game({.hasAds = true});
    // The answer is noted only if the lock is already gone. Were it still held, the note would
    // read "locked" and the comparison at the end would fail.
    const auto note = [](bool isRewarded) { Screens::Note(Scene::IsLocked() ? "locked" : text::FromBool(isRewarded)); };
    EXPECT_TRUE(VideoOffer::Play("Here", game.Root("One"), note));
    WatchVideo(game);
    game.Settle();
    VideoOffer::Play("Here", game.Root("One"), note);
    SkipVideo(game);
    EXPECT_EQ(game.Heard(), (Lines{"True", "False"}));
}

TEST(Kit, ACountdownShowsWordsForDaysAndKeepsItsLastTick) {
    Game game({.boot = Boot::EngineOnly});
    auto& label = Node::Create("label").Add<Label>();
    const RoutineHandle ticking = label.Start(Countdown::CoShow(label, Clock::Now().AddHours(30), "2 days", "In "));
    EXPECT_EQ(label.Text(), "In 2 days");
    // Skips 24:56:49.5 of the 30 hours, which leaves 05:03:10.5; the wait of 1.1 seconds brings
    // that to 05:03:09.4, shown without its fraction. The half second keeps the reading clear of a
    // change of digit.
    game.SkipTime(TimeSpan::FromHours(25) - TimeSpan::FromSeconds(190.5));
    game.Wait(1.1f);
    EXPECT_EQ(label.Text(), "In 05:03:09");
    // Six hours are more than the five left, so the end passes between two ticks. The routine then
    // stops, and the label keeps its last time instead of going to zeros.
    game.SkipTime(TimeSpan::FromHours(6));
    game.Wait(1.1f);
    EXPECT_FALSE(ticking.IsRunning());
    EXPECT_EQ(label.Text(), "In 05:03:09");
}

namespace {

// Of the pixels in the rectangle that are near that colour, how many rows hold any.
int RowsOf(const engine::Image& shot, const Rect& area, Color ink) {
    // Limit for the three channel differences added together: a pixel off by 0.03 in each gives
    // 0.09 and counts, one off by 0.04 gives 0.12 and does not.
    constexpr float kNear = 0.1f;
    int rows = 0;
    for (int y = RoundToInt(area.min.y); y < RoundToInt(area.max.y); ++y) {
        for (int x = RoundToInt(area.min.x); x < RoundToInt(area.max.x); ++x) {
            // Screen y and image rows run in opposite directions: in a shot 1136 high, y 0 is read
            // from row 1135.
            const Color pixel = shot.At(x, shot.height - 1 - y);
            if (std::abs(pixel.r - ink.r) + std::abs(pixel.g - ink.g) + std::abs(pixel.b - ink.b) < kNear) {
                ++rows;
                // One hit is enough for a row, so the result is the height of the ink and not its
                // area.
                break;
            }
        }
    }
    return rows;
}

Color PixelAt(const engine::Image& shot, Vec2 point) {
    return shot.At(RoundToInt(point.x), shot.height - 1 - RoundToInt(point.y));
}

}  // namespace

// The device's alerts are drawn as the game's popups are: a cream board in a wooden frame under a ribbon, and a green
// button for the answer beside a blue one. Each of their texts, of capitals only, is measured on the screen.
TEST(Kit, AlertsLookLikeThePopupsWithCapitalsOfTwentyPixels) {
    for (const auto& [width, height] : {std::pair{640, 1136}, {640, 960}, {720, 1600}}) {
        RunApart([width, height] {
            Game game({.width = width, .height = height});
            device::Device::Get().alerts->Show({.title = "HIT", .message = "HIH", .positive = "OK", .negative = "NO"});
            game.Wait(0.5f);
            game.Screenshot(fmt::format("alert_{}x{}", width, height));
            const engine::Image shot = game.Capture();
            const auto area = [&](std::string_view path) {
                return game.Get(path).Get<engine::CanvasRect>().ScreenArea();
            };
            const std::string size = fmt::format(" at {}x{}", width, height);

            // An H has ink in each row from foot to top, so the rows counted are the height of the
            // capitals. The message is searched for in brown, the other texts in white.
            EXPECT_GE(RowsOf(shot, area("Alert/txtMessage"), Palette::kBrown), 20) << "message" << size;
            for (const char* text : {"Alert/txtTitle/text", "Alert/btnPositive/label", "Alert/btnNegative/label"}) {
                EXPECT_GE(RowsOf(shot, area(text), Color::White()), 20) << text << size;
            }

            const Rect card = area("Alert/card");
            const Rect message = area("Alert/txtMessage");
            const Color board = PixelAt(shot, {card.Center().x, message.min.y - 4});
            EXPECT_GT(board.r, board.b + 0.08f) << "cream" << size;
            EXPECT_GT(board.g, 0.85f) << "cream" << size;
            const Color wood = PixelAt(shot, {card.min.x + 0.02f * card.Width(), card.Center().y});
            // Red must exceed green and stay under 0.85, so green is under 0.85 too; the board,
            // whose green is above that, cannot pass for wood.
            EXPECT_TRUE(wood.r > wood.g && wood.g > wood.b && wood.r < 0.85f && wood.b < 0.4f) << "wood" << size;
            // Taken on the card's max.y edge itself, so the ribbon has to lie across that edge and
            // not just near it.
            const Color ribbon = PixelAt(shot, {card.min.x + 0.2f * card.Width(), card.max.y});
            EXPECT_GT(ribbon.r, ribbon.g + 0.3f) << "a red ribbon" << size;
            const Color yes = PixelAt(shot, area("Alert/btnPositive").At({0.5f, 0.15f}));
            const Color no = PixelAt(shot, area("Alert/btnNegative").At({0.5f, 0.15f}));
            EXPECT_GT(yes.g, std::max(yes.r, yes.b) + 0.2f) << "green" << size;
            EXPECT_GT(no.b, std::max(no.r, no.g) + 0.2f) << "blue" << size;
        });
    }
}
