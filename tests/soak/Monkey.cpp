/*
 * Drives the headless game with random input and checks between inputs that nothing has gone
 * wrong. Play loops until its frame budget is spent, quitting is asked for or a check fails: Act
 * makes one input, the game steps on, then the wallet and the screen are looked at. The
 * description of the screen is the shared state: a change in it resets the count of inputs without
 * progress, marks a level as entered and sets off the count of nodes, tweens and routines on the
 * map. The random choices draw on the seeded generator.
 */
#include "soak/Monkey.h"

#include <fmt/format.h>

#include "data/wallet/Wallet.h"
#include "device/Device.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "ui/scene/Scene.h"

namespace {

// Leaving the game would end the run.
constexpr std::string_view kQuitButton = "ExitPopup/btnOk";

// Left behind by a level or a popup: the counts on the map may differ this much from those on the earlier visits.
// Inactive nodes are not counted, since pools and popups are kept for reuse and grow to the largest demand.
constexpr double kNodeSlack = 0.05;
constexpr int kCountSlack = 40;
// Visits on which pools and caches may still fill.
constexpr std::size_t kWarmVisits = 3;

// Every screen, popup and sheet that shows, from the bottom up.
std::string DescribeScreen() {
    const Node* scene = Scene::CurrentScene();
    std::string description = scene ? scene->Name() : "no scene";
    if (const Node* popup = Scene::CurrentPopup()) description += ", popup " + popup->Name();
    for (Node* root : World::Get().Roots()) {
        if (root->IsActive() && !root->IsDoomed() && root->Name().ends_with("Sheet"))
            description += ", " + root->Name();
    }
    return description;
}

// A CanvasButton decides alone: with isInteractable off, the node is not tappable even if it has a
// HitBox too.
bool IsTappable(const Node& node) {
    if (const auto* button = node.Find<engine::CanvasButton>()) return button->isInteractable;
    return node.Find<HitBox>() != nullptr;
}

bool IsOnScreen(Vec2 point) {
    const Vec2 size = Screen::Size();
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

}  // namespace

// Wraps the game's frame function, so frames that pass inside taps, drags and waits count towards
// the budget as well. The hook holds this object's address, so the Monkey must stay alive and in
// place while the hook is installed.
Monkey::Monkey(Game& game, std::uint64_t seed) : game(game), random(seed) {
    const auto step = game.runFrame;
    game.runFrame = [this, step] {
        ++frames;
        step();
    };
}

// The budget is compared with the frames since construction, not since this call: after
// Play(1000), Play(1500) adds only about 500. The last input may overshoot it.
void Monkey::Play(long frameCount) {
    while (frames < frameCount && !World::Get().IsQuitRequested() && !testing::Test::HasFatalFailure()) {
        Act();
        ++inputs;
        game.Step(1 + Below(30));
        CheckWallet();
        WatchTheScreen();
        // Failed EXPECTs are not fatal, so the loop's condition misses them; this stops at the
        // first one, while screen and inputs still describe it.
        if (testing::Test::HasFailure()) return;
    }
}

void Monkey::Act() {
    const int roll = Below(100);
    if (roll < 40) return TapSomething();
    if (roll < 55) return TapAnywhere();
    if (roll < 75) return DragAnywhere();
    if (roll < 85) {
        lastInput = "back on " + screen;
        return game.Back();
    }
    if (roll < 89) return PauseAndResume();
    if (roll < 93) return JumpTheClock();
    if (roll < 95) return SwitchTheNetwork();
    game.Step(1 + Below(120));
}

// Whether the point lies on the button that leaves the game, or near it.
bool Monkey::WouldQuit(Vec2 point) const {
    constexpr float kMargin = 8;
    Node* quit = game.Find(kQuitButton);
    if (!quit) return false;
    const auto* box = quit->Find<HitBox>();
    // Without a HitBox the button's extent is unknown, so a circle of a third of the screen's
    // width around it is avoided.
    if (!box) return glm::distance(point, game.ScreenPoint(*quit)) < Screen::Size().x / 3;
    const Rect bounds = box->Bounds();
    const Vec2 a = game.ScreenPoint(*quit, bounds.min), b = game.ScreenPoint(*quit, bounds.max);
    // The projected corners may come out in either order, hence min and max on both axes.
    return point.x > std::min(a.x, b.x) - kMargin && point.x < std::max(a.x, b.x) + kMargin &&
           point.y > std::min(a.y, b.y) - kMargin && point.y < std::max(a.y, b.y) + kMargin;
}

// Mostly what the topmost sheet or popup offers, since that is what takes the taps.
void Monkey::TapSomething() {
    Node* top = Scene::CurrentPopup();
    // An active sheet takes precedence over the popup, and the last one among the roots wins.
    for (Node* root : World::Get().Roots()) {
        if (root->IsActive() && !root->IsDoomed() && root->Name().ends_with("Sheet")) top = root;
    }
    std::vector<Node*> targets;
    const auto gather = [&](Node& node) {
        if (node.IsActive() && !node.IsDoomed() && IsTappable(node)) targets.push_back(&node);
    };
    // About one time in five the top is passed over and the whole world is gathered, so covered
    // nodes get tapped too. The same happens when the top offers nothing tappable.
    if (top && Below(5)) top->Visit(gather, Search::ActiveOnly);
    if (targets.empty()) {
        for (Node* node : World::Get().Nodes()) gather(*node);
    }
    if (targets.empty()) return TapAnywhere();
    Node& target = *targets[Below(static_cast<int>(targets.size()))];
    Vec2 point;
    try {
        point = game.ScreenPoint(target);
    } catch (const engine::Error&) {
        return TapAnywhere();  // No camera sees it.
    }
    if (!IsOnScreen(point) || WouldQuit(point)) return;
    lastInput = "tap " + target.Path() + " on " + screen;
    game.TapAt(point);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    if (WouldQuit(point)) return;
    lastInput = fmt::format("tap at {},{} on {}", point.x, point.y, screen);
    game.TapAt(point);
}

void Monkey::DragAnywhere() {
    // Most drags start low, as aiming does.
    const Vec2 size = Screen::Size();
    const Vec2 from = Below(3) ? Vec2(AnyPoint().x, size.y * 0.1f) : AnyPoint();
    const Vec2 to = AnyPoint();
    if (WouldQuit(from) || WouldQuit(to)) return;
    lastInput = fmt::format("drag from {},{} to {},{} on {}", from.x, from.y, to.x, to.y, screen);
    game.Drag(from, to, static_cast<float>(1 + Below(40)) * Game::kStep);
}

void Monkey::PauseAndResume() {
    game.Pause();
    if (Below(2)) game.SkipTime(TimeSpan::FromMinutes(Below(600)));
    game.Step(1 + Below(60));
    game.Resume();
}

void Monkey::JumpTheClock() {
    // Three jumps in four stay under two hours; the others reach up to 4319 minutes, just short of
    // three days.
    const int minutes = Below(4) ? Below(120) : Below(3 * 24 * 60);
    game.SkipTime(TimeSpan::FromMinutes(minutes));
}

void Monkey::SwitchTheNetwork() {
    bool& online = device::Device::Get().config.online;
    online = !online;
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Screen::Size();
    return {std::uniform_real_distribution(0.0f, size.x)(random), std::uniform_real_distribution(0.0f, size.y)(random)};
}

void Monkey::CheckWallet() const {
    const auto* inventory = Tarnwell::Wallet::inventory();
    if (!inventory) return;
    for (const Tarnwell::InventoryItem& item : *inventory)
        EXPECT_GE(item.count, 0) << item.id << " after " << inputs << " inputs, on " << screen;
}

void Monkey::WatchTheScreen() {
    const std::string now = DescribeScreen();
    if (now != screen) {
        const bool isLevel = now.find("PlayScene") != std::string::npos;
        // A popup over a level changes the description but is no new level: going from PlayScene
        // to PlayScene with a popup and back counts one entry.
        if (isLevel && screen.find("PlayScene") == std::string::npos) {
            ++levelsEntered;
            hasPlayedSinceMap = true;
        }
        // Must be set before the count on the map, which reads it.
        screen = now;
        inputsOnScreen = 0;
        CheckCountsOnTheMap();
        return;
    }
    if (++inputsOnScreen > kMostInputsOnOneScreen) {
        ADD_FAILURE() << "No input has left this screen in " << kMostInputsOnOneScreen << " inputs: " << screen;
    }
}

// Back on the bare map after a level, the world should hold what it held on the earlier visits.
void Monkey::CheckCountsOnTheMap() {
    if (!hasPlayedSinceMap || Scene::IsPopupOpen() || screen.find("LevelScene") == std::string::npos) return;
    if (!game.WaitUntil([] { return !Scene::IsChangingEngineScene() && !Scene::IsPopupOpen(); }, 3)) return;
    game.Wait(2);
    // Asked again because frames ran during the waits, and a popup or another scene may have come.
    // Returning before the flag is cleared leaves the count to be tried at a later change of
    // screen.
    if (Scene::IsPopupOpen() || !Scene::CurrentScene() || Scene::CurrentScene()->Name() != "LevelScene") return;
    hasPlayedSinceMap = false;

    const Counts counts{static_cast<long>(World::Get().Nodes().size()), Tweens::Count(), World::Get().RoutineCount()};
    if (mapCounts.size() >= kWarmVisits) {
        Counts most{0, 0, 0};
        for (const Counts& earlier : mapCounts) {
            most = {std::max(most.nodes, earlier.nodes), std::max(most.tweens, earlier.tweens),
                    std::max(most.routines, earlier.routines)};
        }
        // With at most 1000 nodes on the earlier visits, 1000 * 1.05 + 40 = 1090 are allowed.
        EXPECT_LE(counts.nodes, static_cast<long>(static_cast<double>(most.nodes) * (1 + kNodeSlack)) + kCountSlack)
            << "active nodes grow from level to level, after " << levelsEntered << " levels";
        EXPECT_LE(counts.tweens, most.tweens + kCountSlack) << "tweens grow, after " << levelsEntered << " levels";
        EXPECT_LE(counts.routines, most.routines + kCountSlack)
            << "routines grow, after " << levelsEntered << " levels";
    }
    // Only the first three counts are kept as the yardstick. Later ones are not added, so slow
    // growth cannot raise its own limit.
    if (mapCounts.size() < kWarmVisits) mapCounts.push_back(counts);
}
