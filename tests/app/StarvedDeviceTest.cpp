// The real program when its graphics device falls behind, as on a busy machine or a slow phone: the threads that draw
// its frames get next to no time while the game's own threads run on. The frames that the device has not drawn yet
// must not pile up in memory, and the game must go on once the device catches up.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "support/AgentAttacks.h"
#include "support/AgentClient.h"
#include "support/RunningProgram.h"

namespace {

namespace fs = std::filesystem;

// The threads that draw the device's frames: the software renderer that the tests draw with names them so.
std::vector<pid_t> DeviceThreads(pid_t pid) {
    std::vector<pid_t> found;
    for (const auto& task : fs::directory_iterator(fmt::format("/proc/{}/task", pid))) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("llvmpipe")) found.push_back(std::stoi(task.path().filename().string()));
    }
    return found;
}

// While it lives, the given threads may run on one core only, which threads of its own keep busy, so that they get
// a small share of it; the rest of the program runs as before. Only what any user may change and change back is
// changed: the threads' cores, not their priority.
class StarvedThreads {
public:
    // Each of them gets about one part in this many of its core.
    static constexpr int kShares = 12;

    explicit StarvedThreads(std::vector<pid_t> threads) : threads(std::move(threads)) {
        cpu_set_t allowed;
        sched_getaffinity(0, sizeof allowed, &allowed);
        int core = CPU_SETSIZE - 1;
        while (core > 0 && !CPU_ISSET(core, &allowed)) --core;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        for (int share = 1; share < kShares; ++share) {
            busy.emplace_back([this] {
                pthread_setaffinity_np(pthread_self(), sizeof one, &one);
                while (!isDone) {
                }
            });
        }
        for (const pid_t thread : this->threads) {
            EXPECT_EQ(sched_getaffinity(thread, sizeof saved[thread], &saved[thread]), 0) << thread;
            EXPECT_EQ(sched_setaffinity(thread, sizeof one, &one), 0) << thread;
        }
    }
    ~StarvedThreads() {
        for (const pid_t thread : threads) {
            EXPECT_EQ(sched_setaffinity(thread, sizeof saved[thread], &saved[thread]), 0) << thread;
        }
        isDone = true;
        for (std::thread& thread : busy) thread.join();
    }
    StarvedThreads(const StarvedThreads&) = delete;
    StarvedThreads& operator=(const StarvedThreads&) = delete;

private:
    std::vector<pid_t> threads;
    std::map<pid_t, cpu_set_t> saved;
    cpu_set_t one{};
    std::atomic<bool> isDone = false;
    std::vector<std::thread> busy;
};

TEST(StarvedDevice, HoldsNoMoreFramesThanADeviceThatKeepsUp) {
    // Long enough for a game that ran on regardless to hand the device a few hundred frames, each with its commands:
    // at 640x1136 the program then grew by about 190 MB.
    constexpr auto kStarved = std::chrono::seconds(4);
    // What the device may hold while the game waits for it, the frame that it draws and the one that is made, and the
    // program's own drift meanwhile: a frame's commands come to under 1 MB.
    constexpr double kMostGrowth = 8;
    // The software renderer, whatever graphics the machine has, as its threads are the ones to starve.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const int port = AgentClient::FreePort();
    const AgentClient client(port);
    const RunningProgram program({"--automation", fmt::format("127.0.0.1:{}", port)});
    const SettledMemory settled = SettleMemory(program, client);
    const std::vector<pid_t> threads = DeviceThreads(program.Pid());
    ASSERT_FALSE(threads.empty()) << "the device draws with threads of its own";

    const double peak = PeakMegabytesDuring(program, [&] {
        const StarvedThreads starved(threads);
        std::this_thread::sleep_for(kStarved);
    });
    EXPECT_LT(peak - settled.baseMegabytes, kMostGrowth) << "frames pile up while the device falls behind";
    const nlohmann::ordered_json scene = client.Action("CallStatic", {{"class", "Scene"}, {"method", "CurrentScene"}});
    EXPECT_EQ(scene.value("status", ""), "0") << "the game goes on once the device has caught up";
}

}  // namespace
