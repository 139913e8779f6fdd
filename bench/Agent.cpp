// What the test agent costs the game: how many frames a one-step command waits for its answer, and a frame with the
// agent listening but idle against one without it.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <future>

#include "automation/transport/Server.h"
#include "support/AgentClient.h"
#include "support/MapGame.h"

namespace {

Qorx::Server& Agent() {
    return World::Get().FindNode(Qorx::Server::kHostName)->Get<Qorx::Server>();
}

// From the moment the job is queued; the frame that reaches it is the first. Everything else is real time.
void OneStepCommand(benchmark::State& state, MapGame& game, const AgentClient& client) {
    constexpr int kMostFrames = 2;
    int most = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto reply = std::async(std::launch::async, [&] { return client.Action("ClosePopup"); });
        while (Agent().PendingJobs() == 0) std::this_thread::yield();
        int waited = 0;
        do {
            game.Step();
            ++waited;
        } while (reply.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
        if (reply.get()["status"] != "0") state.SkipWithError("the command failed");
        most = std::max(most, waited);
        frames += waited;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["most frames"] = most;
    if (most > kMostFrames) state.SkipWithError(fmt::format("a command waited {} frames", most).c_str());
}

// A frame of the map, with the agent enabled (1) or not (0).
void IdleFrame(benchmark::State& state, MapGame& game) {
    Agent().SetEnabled(state.range(0) != 0);
    for (auto _ : state) game.Step();
    Agent().SetEnabled(true);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int port = AgentClient::FreePort();
    MapGame game({.cleared = 25}, {.deviceJson = kNoAdsDevice, .automation = fmt::format("127.0.0.1:{}", port)});
    const AgentClient client(port);
    benchmark::RegisterBenchmark("OneStepCommand", OneStepCommand, std::ref(game), std::cref(client))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IdleFrame", IdleFrame, std::ref(game))
        ->ArgName("agent")
        ->Arg(0)
        ->Arg(1)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
}
