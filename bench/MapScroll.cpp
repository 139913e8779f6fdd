// A frame of scrolling the level map, without drawing. Its cost must not depend on the length of the map.

#include <benchmark/benchmark.h>

#include "data/DataContainer.h"
#include "data/DataSetLoader.h"
#include "meta/map/LevelSceneHandler.h"
#include "support/MapGame.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"

namespace {

// A brisk swipe, in world units: a level enters the view every other frame or so.
constexpr float kStep = 0.5f;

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
    float step = kStep / (scroll.ContentLength() - scroll.VisibleAreaLength());
    for (auto _ : state) {
        if (scroll.Value() + step != Clamp01(scroll.Value() + step)) step = -step;
        scroll.SetValue(scroll.Value() + step);
        game.Step();
    }
    state.counters["length"] = scroll.ContentLength();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MapGame game({.cleared = 25});
    benchmark::RegisterBenchmark("ScrollOneFrame", ScrollOneFrame, std::ref(game))
        ->Arg(290)
        ->Arg(5000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
}
