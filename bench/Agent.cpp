// What the test agent costs the game: how many frames a one-step command waits for its answer, a frame with the
// agent listening but idle against one without it, and how long a command whose body comes late waits among bodies
// that drip.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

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

namespace {

// A driver's command whose body follows its head by 50 ms, as many clients send it, among clients that each name a body
// of 1 MB and drip a byte of it every half second: from the head's send to the reply's end. It should not wait for the
// room that their bodies wait for.
void SplitCommandAmongDrippers(benchmark::State& state, MapGame& game, const AgentClient& client) {
    constexpr double kTargetSeconds = 1;
    const auto stepFor = [&](std::chrono::milliseconds span) {
        const auto until = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < until) game.Step();
    };
    const std::string command = R"({"cmd": "action", "action": "ClosePopup", "params": {}})";
    const std::string head =
        fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", client.HostLine(), command.size());
    const std::string dripHead =
        fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", client.HostLine(), std::size_t{1} << 20);
    double most = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<int> drippers;
        for (int dripper = 0; dripper < state.range(0); ++dripper) {
            drippers.push_back(client.Open());
            ::send(drippers.back(), dripHead.data(), dripHead.size(), MSG_NOSIGNAL);
        }
        std::atomic<bool> isDone = false;
        std::thread dripping([&] {
            while (!isDone) {
                for (const int socket : drippers) ::send(socket, "x", 1, MSG_NOSIGNAL);
                for (int rest = 0; rest < 50 && !isDone; ++rest)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        stepFor(std::chrono::milliseconds(300));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        auto reply = std::async(std::launch::async, [&] {
            const int socket = client.Open();
            ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ::send(socket, command.data(), command.size(), MSG_NOSIGNAL);
            return AgentClient::Finish(socket, 60);
        });
        while (reply.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) game.Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        const bool isAnswered = reply.get().body.find(R"("status": "0")") != std::string::npos;
        isDone = true;
        dripping.join();
        for (const int socket : drippers) ::close(socket);
        // The agent lets go of them before the next round.
        stepFor(std::chrono::milliseconds(500));
        state.ResumeTiming();
        if (!isAnswered) state.SkipWithError("the command failed");
        most = std::max(most, seconds);
    }
    state.counters["most s"] = most;
    state.counters["target s"] = kTargetSeconds;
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
    benchmark::RegisterBenchmark("SplitCommandAmongDrippers", SplitCommandAmongDrippers, std::ref(game),
                                 std::cref(client))
        ->ArgName("drippers")
        ->Arg(6)
        ->Arg(12)
        ->Arg(40)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
}
