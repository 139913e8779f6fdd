#include "Screens.h"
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
    EXPECT_THAT(late.StickyId(), testing::MatchesRegex("Qorx-UNSAFE-[-0-9a-f]{36}"));
}

TEST(Kit, FiveCoinsFlyToTheCounterWithASoundEach) {
    Screens game(With([](const Member& scene) { scene.FlyingCoins("coins"); }));
    auto& flight = game.Get("coins").Get<CoinFlight>();
    const RoutineHandle flying = flight.Start(flight.CoFly(game.Get("One/btn")));
    game.Wait(0.3f);
    EXPECT_LT(game.Get("coin0").Position().x, -1.5f);
    game.Wait(1.15f);
    EXPECT_THAT(game.Get("coin4").Position(), IsAbout(Vec2(0, -7)));
    game.Wait(0.1f);
    EXPECT_FALSE(flying.IsRunning() || game.Shows("coin4"));
    EXPECT_EQ(game.Played("common_getcoin"), 5);
}

TEST(Kit, AVideoOfferUnlocksBeforeItAnswers) {
    Screens game({.hasAds = true});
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
    game.SkipTime(TimeSpan::FromHours(25) - TimeSpan::FromSeconds(190.5));
    game.Wait(1.1f);
    EXPECT_EQ(label.Text(), "In 05:03:09");
    game.SkipTime(TimeSpan::FromHours(6));
    game.Wait(1.1f);
    EXPECT_FALSE(ticking.IsRunning());
    EXPECT_EQ(label.Text(), "In 05:03:09");
}
