#include <benchmark/benchmark.h>

#include "engine/draw/DrawList.h"
#include "support/Game.h"

namespace {

// A frame of 1,000 tweened sprites, beside as many inactive ones as the argument says.
class TweenedSprites {
public:
    explicit TweenedSprites(const benchmark::State& state) {
        for (int i = 0; i < 1000; ++i) AddBubble(root).Tween().LocalY(1, 1).By().Loops(Tween::kForever, Loop::Yoyo);
        Node& hidden = root.AddChild("hidden");
        for (int i = 0; i < state.range(0); ++i) AddBubble(hidden).Add<Animator>();
        hidden.SetActive(false);
    }

    Game game{{.boot = Boot::EngineOnly}};
    Node& root = Node::Create("root");
    Camera& camera = root.Add<Camera>();

private:
    static Node& AddBubble(Node& parent) {
        Node& bubble = parent.AddChild("bubble", Vec2{Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f)});
        bubble.Add<Sprite>("bbl_red");
        return bubble;
    }
};

void StepBeforeDrawing(benchmark::State& state) {
    TweenedSprites scene(state);
    for (auto _ : state) scene.game.Step();
}
BENCHMARK(StepBeforeDrawing)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

void StepAndBatch(benchmark::State& state) {
    TweenedSprites scene(state);
    engine::DrawList list;
    std::size_t batches = 0;
    for (auto _ : state) {
        scene.game.Step();
        list.Gather();
        batches = list.ForCamera(scene.camera, Screen::Size()).size();
    }
    state.counters["draw_calls"] = static_cast<double>(batches);
}
BENCHMARK(StepAndBatch)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
