// What the test agent costs the game: how many frames a one-step command waits for its answer, a frame with the
// agent listening but idle against one without it, and how long a command whose body comes late waits among bodies
// that drip. Then the real program's answers under the attacks of the shared table, each figure beside its target:
// how long a driver's /alive waits behind them, which is the machine's frame rate, and what the program grows by,
// less what it grows by itself. The tests assert what holds on any machine (every request answered or refused,
// memory under what the caps let the agent hold); these are the speed figures.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "automation/transport/Server.h"
#include "support/AgentAttacks.h"
#include "support/AgentClient.h"
#include "support/MapGame.h"
#include "support/RunningProgram.h"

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

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

void PrintFigure(const std::string& what, double figure, const char* unit, double target) {
    fmt::print("{}: {:.2f} {} (target {:g} {}){}\n", what, figure, unit, target, unit,
               figure <= target ? "" : "  OVER");
    std::fflush(stdout);
}

// The shapes whose figures have targets, from the table that the tests run in their short form.
void TableFigures(const AgentClient& client, const RunningProgram& program) {
    constexpr double kAliveAmongDripsTarget = 1;
    for (const AgentAttack& attack : AgentAttacks()) {
        const bool isLate = attack.name == "192 replies of 128 KB read late";
        const bool isWhole = attack.name == "64 whole bodies of 1 MB at once";
        const bool isDrips = attack.name == "idle connections and slow drips";
        if (!isLate && !isWhole && !isDrips) continue;
        const AttackFigures figures = MeasureAttack(attack, client, program, kShortAttacks);
        fmt::print("{}: {}\n", attack.name, figures.outcome.figures);
        PrintFigure(fmt::format("  /alive behind {}, at worst", attack.name), figures.slowestAlive, "s",
                    attack.aliveTarget);
        PrintFigure("  /alive after it", figures.aliveAfter, "s", kAliveTargetSeconds);
        if (isDrips) PrintFigure("  /alive among them", figures.outcome.seconds, "s", kAliveAmongDripsTarget);
        PrintFigure(fmt::format("  growth, less a drift of {:.1f} MB", figures.driftMegabytes),
                    figures.peakMegabytes - figures.baseMegabytes - figures.driftMegabytes, "MB",
                    kGrowthTargetMegabytes);
    }
}

// A driver's /alive among 64 clients that ask for /alive again and again, and the growth meanwhile.
void AliveAmongLoopers(const AgentClient& client, const RunningProgram& program) {
    constexpr int kLoopers = 64;
    constexpr int kAsks = 30;
    const std::string alive = "GET /alive HTTP/1.1\r\n" + client.HostLine() + "\r\n";
    const SettledMemory settled = SettleMemory(program, client);
    const auto begun = SteadyClock::now();
    double slowest = 0;
    const double peak = PeakMegabytesDuring(program, [&] {
        std::atomic<bool> isDone = false;
        std::vector<std::thread> loopers;
        for (int looper = 0; looper < kLoopers; ++looper) {
            loopers.emplace_back([&] {
                while (!isDone) client.Send(alive, kAliveHangGuardSeconds);
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int ask = 0; ask < kAsks; ++ask) {
            const auto asked = SteadyClock::now();
            slowest = std::max(slowest, client.IsAlive(kAliveHangGuardSeconds) ? SecondsSince(asked) : 1e9);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        isDone = true;
        for (std::thread& looper : loopers) looper.join();
    });
    PrintFigure("/alive among 64 looping clients, at worst", slowest, "s", kAliveTargetSeconds);
    const double drift = settled.driftPerSecond * SecondsSince(begun);
    PrintFigure(fmt::format("  growth, less a drift of {:.1f} MB", drift), peak - settled.baseMegabytes - drift, "MB",
                kGrowthTargetMegabytes);
}

// One command of 90,000 members just under the body's limit: reading it took 14 s when each key was looked for.
void WideCommand(const AgentClient& client) {
    constexpr double kTarget = 4;
    std::string members;
    for (int member = 0; member < 90000; ++member) members += fmt::format(R"("k{}":0,)", member);
    members.pop_back();
    const std::string wide = fmt::format(R"({{"cmd": "action", "action": "ClosePopup", "params": {{{}}}}})", members);
    const auto start = SteadyClock::now();
    const RawReply reply = client.Post("/action", wide, kAliveHangGuardSeconds);
    PrintFigure(fmt::format("a command of 90,000 members answered{}",
                            reply.body.find("\"status\": \"0\"") == std::string::npos ? " (not with success)" : ""),
                SecondsSince(start), "s", kTarget);
}

// A head past 64 KB is dropped at once, and a request that names neither a length nor chunks is answered at once,
// both well before the deadline of 5 s.
void AtOnce(const AgentClient& client) {
    constexpr double kTarget = 2;
    std::string head = "GET /alive HTTP/1.1\r\n" + client.HostLine();
    while (head.size() < (66 << 10)) head += fmt::format("X-Pad: {}\r\n", std::string(60, 'x'));
    auto start = SteadyClock::now();
    client.Send(head + "\r\n", kAliveHangGuardSeconds);
    PrintFigure("a head past 64 KB dropped", SecondsSince(start), "s", kTarget);
    start = SteadyClock::now();
    client.Send("POST /action HTTP/1.1\r\n" + client.HostLine() + "\r\n", kAliveHangGuardSeconds);
    PrintFigure("a request without a body answered", SecondsSince(start), "s", kTarget);
}

// The real program of this build, as a driver meets it.
void RealProgramFigures() {
    const int port = AgentClient::FreePort();
    const AgentClient client(port);
    const RunningProgram program({"--automation", fmt::format("127.0.0.1:{}", port)});
    if (!VirtualDisplay::Eventually([&] { return client.IsAlive(); }, 60)) {
        fmt::print("The program's agent did not answer: {}\n", program.Output());
        return;
    }
    fmt::print("The real program's agent, each figure beside its target:\n");
    AtOnce(client);
    WideCommand(client);
    AliveAmongLoopers(client, program);
    TableFigures(client, program);
    fmt::print("The program {}.\n", program.IsRunning() ? "lives on" : "has died");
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
    RealProgramFigures();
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
