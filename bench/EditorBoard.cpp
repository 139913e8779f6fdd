// The level editor with its whole board full, beside play on a full board of 40 rows. Budget: drawing the editor's
// board costs at most twice a play frame. A frame here is stepping the world, then gathering and batching all that its
// cameras and canvases would draw; the editor's board alone is what its camera draws.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/canvas/Canvas.h"
#include "engine/draw/DrawList.h"
#include "support/EditorGame.h"
#include "support/StandIns.h"
#include "ui/scene/Scene.h"

namespace {

// Bubbles in every cell and leaves over the upper 86 rows: with the background tiles, about 3,000 pictures.
constexpr int kCoveredRows = 86;
constexpr int kPlayRows = 40;

std::string FullLevel(int rows, int coveredRows) {
    std::vector<std::string> bubbles;
    std::vector<std::string> covers;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < Coordinate::width - y % 2; ++x) {
            bubbles.push_back(fmt::format(R"({{"x":{},"y":{},"c":{},"t":0}})", x, y, (x + y) % 3));
            if (y < coveredRows) covers.push_back(fmt::format(R"({{"x":{},"y":{},"c":0,"t":19}})", x, y));
        }
    }
    return fmt::format(R"({{"author":"bench","bubbles":[{}],"covers":[{}],"creators":[],)"
                       R"("boardCondition":{{"color":[0,1,2],"startColor":[],"starScore":[1,2,3],"moveCount":40}}}})",
                       fmt::join(bubbles, ","), fmt::join(covers, ","));
}

EditorGame& TheGame() {
    static EditorGame& game =
        *new EditorGame({FullLevel(EditCtrl::kRows, kCoveredRows), FullLevel(kPlayRows, 0)}, false);
    return game;
}

std::size_t DrawFrame(engine::DrawList& list, bool withCanvases = true) {
    TheGame().Step();
    list.Gather();
    std::size_t batches = 0;
    for (const Camera* camera : Camera::All()) batches += list.ForCamera(*camera, Screen::Size()).size();
    if (!withCanvases) return batches;
    for (const engine::Canvas* canvas : engine::Canvas::All())
        batches += list.ForCanvas(*canvas, Screen::Size()).size();
    return batches;
}

// Argument 0: the board and the world around it; 1: with the panel's canvas too.
void EditorFrame(benchmark::State& state) {
    const EditCtrl& board = TheGame().EditBoard();
    const auto pictures = board.TileCount() + board.GetBubbles().size() + board.GetCovers().size();
    engine::DrawList list;
    std::size_t batches = 0;
    const auto layouts = [] {
        int count = 0;
        for (const engine::Canvas* canvas : engine::Canvas::All()) count += canvas->LayoutCount();
        return count;
    };
    const int layoutsBefore = layouts();
    for (auto _ : state) batches = DrawFrame(list, state.range(0) == 1);
    state.counters["pictures"] = static_cast<double>(pictures);
    state.counters["draw_calls"] = static_cast<double>(batches);
    // Of the canvases, which need placing again only after a change.
    state.counters["layouts"] = static_cast<double>(layouts() - layoutsBefore);
}

void PlayFrame(benchmark::State& state) {
    EditorGame& game = TheGame();
    if (Scene::CurrentScene()->Name() != "PlayScene") {
        game.Panel().levelNumber = 2;
        game.Click("btnLoad");
        game.Click("btnPlay");
        CloseInterstitial(game);
        if (!game.WaitUntil([] { return Scene::CurrentScene()->Name() == "PlayScene" && Coordinate::Running(); })) {
            state.SkipWithError("the test play did not start");
            return;
        }
        game.WaitForTurn();
    }
    engine::DrawList list;
    std::size_t batches = 0;
    for (auto _ : state) batches = DrawFrame(list);
    state.counters["draw_calls"] = static_cast<double>(batches);
}

}  // namespace

BENCHMARK(EditorFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond)->MinTime(2);
