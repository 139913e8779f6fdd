// How much faster than real time the game plays headless on one core: the level bot plays whole levels, from the
// board's opening scroll to the clear popup or the last move, and the game time of its plays is set against the time
// that they took on the thread's clock, so that a busy machine does not count against the game. Budget: at least 200
// times real time.
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <time.h>

#include <chrono>

#include "bot/Bot.h"

namespace {

constexpr double kLeastSpeedUp = 200;
// One level from each stretch of the game, new bubbles and tall boards included.
constexpr std::array kLevels{1, 14, 40, 75, 110, 150, 190, 230, 270, 290};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void WholeLevels(benchmark::State& state) {
    static Puzzle& game = *new Puzzle;
    static Bot& bot = *new Bot(game);
    int frames = 0;
    const auto step = game.runFrame;
    game.runFrame = [&frames, step] {
        ++frames;
        step();
    };

    double played = 0;
    int clears = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        for (const int level : kLevels) clears += bot.Play(level, seed++).isCleared ? 1 : 0;
        played += ThreadSeconds() - start;
    }
    game.runFrame = step;

    const double gameSeconds = frames * static_cast<double>(Game::kStep);
    const double speedUp = gameSeconds / played;
    state.counters["game_s"] = gameSeconds;
    state.counters["times_real_time"] = speedUp;
    state.counters["clears"] = clears;
    if (speedUp < kLeastSpeedUp) {
        const std::string error = fmt::format("headless play runs only {:.0f} times faster than real time", speedUp);
        state.SkipWithError(error.c_str());
    }
}
BENCHMARK(WholeLevels)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
