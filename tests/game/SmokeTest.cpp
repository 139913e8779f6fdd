// The real program in a real window: a newcomer clears level 1 with the mouse and goes on to level 2. The shots are
// worked out beforehand on the headless game, which deals the same bubbles from the same seed.

#include <gtest/gtest.h>

#include <fstream>

#include "board/grid/Coordinate.h"
#include "data/DataContainer.h"
#include "support/Puzzle.h"
#include "support/StandIns.h"
#include "support/VirtualDisplay.h"

namespace {

// Places on the screen.
struct Plan {
    std::vector<Vec2> shots;
    Vec2 lock;  // Of a booster; it fades while the aim guide shows.
    Vec2 next;
    std::string recordKey;
};

// How many bubbles of the shooter's colour a shot into that cell would join.
std::size_t Joins(const PuzzleCtrl& ctrl, Point cell) {
    std::vector<Point> group{cell};
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const Point beside : Coordinate::GetNeighborPoints(group[i])) {
            const BubbleHandler* bubble = ctrl.grid->Get(beside);
            const bool isAlike = bubble && bubble->bubbleInfo->c == ctrl.shooter->bubbleInfo->c;
            if (isAlike && std::ranges::count(group, beside) == 0) group.push_back(beside);
        }
    }
    return group.size() - 1;
}

Plan RehearseLevelOne(const GameSetup& setup) {
    constexpr float kSafeLeeway = 0.9f;
    Puzzle game(Puzzle::Untouched{}, setup);
    game.WaitForTurn();
    Plan plan;
    plan.lock = game.ScreenPoint(game.Get("bomb/lock")) + Vec2(12, -12);
    plan.recordKey = Root::Data()->currentLevel->key;

    while (!game.IsDecided()) {
        std::vector<Puzzle::Aim> aims = game.Aims();
        std::erase_if(aims, [](const Puzzle::Aim& aim) { return aim.leeway < kSafeLeeway || aim.bounces > 1; });
        const float angle = std::ranges::max(aims, {}, [&](const Puzzle::Aim& aim) {
                                return std::pair(Joins(game.Ctrl(), aim.cell), -aim.cell.y);
                            }).angle;
        game.Hold(angle);
        plan.shots.push_back(Input::Pointer());
        game.Shoot(angle);
    }
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("btnNext"); })) << "plain greedy play should clear level 1";
    plan.next = game.ScreenPoint(game.Get("btnNext"));
    return plan;
}

TEST(Smoke, ANewcomerClearsLevelOneWithTheMouse) {
    const GameSetup setup{.deviceJson = kNoAdsDevice};
    const Plan plan = RehearseLevelOne(setup);

    VirtualDisplay display;
    const TempDir data;
    std::ofstream(data.Path() / "device.json") << setup.deviceJson;
    const auto program = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lumora";
    // The desktop's GL driver and message bus leave allocations behind at exit, out of the leak checker's sight; the
    // headless tests check the game's own.
    ChildProcess game({"env", display.Environment(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                       "ASAN_OPTIONS=detect_leaks=0", program, "--data-dir", data.Path(), "--seed",
                       std::to_string(setup.seed), "--now", setup.now.Format("yyyy-MM-dd HH:mm:ss")},
                      data.Path() / "output");
    display.Attach("Lumora");
    ASSERT_EQ(display.WindowSize(), Vec2(setup.width, setup.height));

    // The lock is bright gold at rest, and shows the brown jetty through while it is faded.
    const auto lockShows = [&](bool isFaded, float timeout = 60) {
        return VirtualDisplay::Eventually(
            [&] {
                const Color color = display.PixelAt(plan.lock);
                return isFaded ? color.r > 0.75f && color.b > 0.25f && color.b < 0.45f
                               : color.r > 0.95f && color.b < 0.15f;
            },
            timeout);
    };
    ASSERT_TRUE(lockShows(true)) << "the tutorial's finger never aimed";
    display.Press(plan.lock);
    display.Release();
    for (const Vec2& shot : plan.shots) {
        ASSERT_TRUE(lockShows(false));
        display.Press(shot);
        ASSERT_TRUE(lockShows(true)) << "the shooter never took aim";
        display.Release();
    }

    ASSERT_TRUE(VirtualDisplay::Eventually([&] {
        const Color color = display.PixelAt(plan.next + Vec2(85, 0));
        return color.g > 0.6f && color.r < color.g - 0.15f && color.b < 0.45f;
    })) << "no green Next button";
    // Next answers once the stars and the coins have landed; until then a player taps again.
    constexpr int kTaps = 12;
    constexpr float kTapTimeout = 5;
    bool isTaught = false;
    for (int tap = 0; tap < kTaps && !isTaught; ++tap) {
        display.Press(plan.next);
        display.Release();
        isTaught = lockShows(true, kTapTimeout);
    }
    EXPECT_TRUE(isTaught) << "level 2's tutorial never aimed";
    EXPECT_EQ(game.Stop(), 0);

    engine::SettingsStore store;
    store.Open(data.Path() / "settings.db");
    EXPECT_NE(store.GetString(plan.recordKey).find(R"("isClear":true)"), std::string::npos);
    std::ifstream log(data.Path() / "lumora.log");
    for (std::string line; std::getline(log, line);) EXPECT_EQ(line.find("[exception]"), std::string::npos) << line;
}

}  // namespace
