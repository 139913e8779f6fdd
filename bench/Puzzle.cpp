// The two moments of play that must never be felt, on a full board of 11 by 40 bubbles.
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/Puzzle.h"

namespace {

constexpr int kRows = 40;

// The lowest `redCount` cells are red, and the rest is green.
std::string FullBoard(int redCount) {
    std::vector<std::string> rows(kRows);
    for (int y = kRows - 1; y >= 0; --y) {
        for (int x = 0; x < Coordinate::width - y % 2; ++x) rows[y] += redCount-- > 0 ? "R " : "G ";
    }
    return text::Join(rows, "\n");
}

Puzzle& TheGame() {
    static Puzzle& game = *new Puzzle;
    return game;
}

// Budget: 50 microseconds. The flattest aim has the longest path.
void ShotPath(benchmark::State& state) {
    TheGame().Load({.board = FullBoard(0)});
    PuzzleCtrl& ctrl = TheGame().Ctrl();
    ctrl.shooterDirection = Vec3(UnitVector(static_cast<float>(state.range(0))), 0);
    for (auto _ : state) {
        ctrl.SetDestPosition(*ctrl.shooter);
        benchmark::DoNotOptimize(ctrl.parkingStateInfo);
    }
    state.counters["points"] = static_cast<double>(ctrl.movePaths.size());
}
BENCHMARK(ShotPath)->Arg(90)->Arg(10)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Budget: 2 milliseconds before drawing, for the slowest frame of a turn that pops a hundred bubbles.
void SlowestFrameOfAHundredPops(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    Puzzle& game = TheGame();
    for (auto _ : state) {
        game.Load({.board = FullBoard(99), .queue = "R"});
        game.Fire(88);
        std::chrono::duration<double> slowest{};
        while (!game.Ctrl().IsShooterReady()) {
            const auto start = Stopwatch::now();
            game.Step();
            slowest = std::max<decltype(slowest)>(slowest, Stopwatch::now() - start);
        }
        state.SetIterationTime(slowest.count());
        if (game.Ctrl().matchPump.matchCount != 100) state.SkipWithError("the shot did not pop a hundred bubbles");
    }
}
BENCHMARK(SlowestFrameOfAHundredPops)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
