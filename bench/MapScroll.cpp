// A frame of scrolling the level map, without drawing. Its cost must not depend on the length of the map.

#include <benchmark/benchmark.h>

#include "data/DataContainer.h"
#include "data/DataSetLoader.h"
#include "meta/map/LevelSceneHandler.h"
#include "support/MapGame.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"

namespace {

// A brisk swipe, in world units a frame, up and down the same stretch at the far end of either map.
constexpr float kStep = 0.75f;
constexpr float kStretch = 240;

// The game starts only once in a process, so the map is given its length by a reload.
void SwitchToMapOf(const MapGame& game, int levelCount) {
    game.WriteLevels(levelCount);
    DataSetLoader::LoadInternal(DataSetLoader::dataSetNames[0]);
    LevelSceneHandler::Current()->Refresh();
    // Records are read when a level is first shown. That is a cost per level, not per frame.
    for (const auto& package : Root::Data()->packages) {
        for (const auto& level : package->levels) level->record();
    }
}

void ScrollOneFrame(benchmark::State& state, MapGame& game) {
    SwitchToMapOf(game, static_cast<int>(state.range(0)));

    Kit2dUIScrollableArea& scroll = *LevelSceneHandler::Current()->scroll;
    const float range = scroll.ContentLength() - scroll.VisibleAreaLength();
    float travelled = 0;
    for (auto _ : state) {
        travelled = std::fmod(travelled + kStep, 2 * kStretch);
        scroll.SetValue(1 - std::abs(travelled - kStretch) / range);
        game.Step();
    }
    state.counters["length"] = scroll.ContentLength();
}

}  // namespace

int main(int argc, char** argv) {
    // Measured in turns, so that neither length runs only on a heap that the other has left behind: run alone, each
    // costs the same, and the one that ran second looked dearer.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true", repeat = "--benchmark_repetitions=6";
    arguments.insert(arguments.begin() + 1, {interleave.data(), repeat.data()});
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    MapGame game({.cleared = 25});
    benchmark::RegisterBenchmark("ScrollOneFrame", ScrollOneFrame, std::ref(game))
        ->Arg(290)
        ->Arg(5000)
        ->Unit(benchmark::kMicrosecond)
        ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
}
