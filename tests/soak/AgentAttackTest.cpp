// The review's attacks on the test agent of the real program, each at its full size, over the loopback interface: a
// body nested 100,000 deep, a 1 MB object, 256 MB of header lines, six clients that drip a header line every 3 s, a
// long click of 1e9 seconds, and every shape of the shared table of attacks (floods of a gigabyte in every framing,
// a sender that never pauses, a thousand idle connections, a web page's requests). The program must live on, keep its
// memory under what the agent's caps let it hold and answer the next client. Each prints one line of figures,
// "attack: ...", with how long the answers took; ./run soak runs them on the release build, LUMORA_SOAK_ATTACKS times.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "support/AgentAttacks.h"
#include "support/AgentClient.h"
#include "support/RunningProgram.h"

namespace {

using Json = nlohmann::ordered_json;
using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

int Rounds() {
    const char* rounds = std::getenv("LUMORA_SOAK_ATTACKS");
    return rounds && *rounds ? std::max(1, std::atoi(rounds)) : 1;
}

class AgentAttackTest : public testing::Test {
protected:
    AgentAttackTest()
        : port(AgentClient::FreePort()), client(port), program({"--automation", fmt::format("127.0.0.1:{}", port)}) {}

    void SetUp() override {
        ASSERT_TRUE(VirtualDisplay::Eventually([&] { return client.IsAlive(); }, 60)) << program.Output();
        // Past the loading screen, so that the memory it frees does not blur the figures.
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }

    // How long /alive takes to answer, in seconds; a negative figure when it did not answer within the hang guard.
    double TimeToAlive() const {
        const auto start = SteadyClock::now();
        return client.IsAlive(kAliveHangGuardSeconds) ? SecondsSince(start) : -1;
    }

    void Report(const std::string& attack, const std::string& figures) const {
        fmt::print("attack: {}: {}; memory {:.0f} MB; {}\n", attack, figures, program.ResidentMegabytes(),
                   program.IsRunning() ? "alive" : "dead");
        std::fflush(stdout);
    }

    int port;
    AgentClient client;
    RunningProgram program;
};

class Shapes : public AgentAttackTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(Shapes, InFull) {
    const AgentAttack& attack = AgentAttacks()[GetParam()];
    for (int round = 0; round < Rounds(); ++round) {
        const AttackFigures figures = RunAttack(attack, client, program, kFullAttacks);
        fmt::print("{}; {}\n", FiguresLine(attack, figures), program.IsRunning() ? "alive" : "dead");
        std::fflush(stdout);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Shapes, testing::Range(std::size_t{0}, AgentAttacks().size()), AttackTestName);

TEST_F(AgentAttackTest, Deep) {
    const std::string body = AgentClient::NestedCommand(100000);
    for (int round = 0; round < Rounds(); ++round) {
        const double before = program.ResidentMegabytes();
        const auto start = SteadyClock::now();
        const Json reply = Json::parse(client.Post("/action", body).body, nullptr, false);
        const double answered = SecondsSince(start);
        Report("deep", fmt::format("{} KB, status {} in {:.3f} s, memory before {:.0f} MB, /alive in {:.3f} s",
                                   body.size() >> 10, reply.is_object() ? reply.value("status", "?") : "none", answered,
                                   before, TimeToAlive()));
        ASSERT_TRUE(program.IsRunning());
        EXPECT_EQ(reply["status"], "13");
    }
}

TEST_F(AgentAttackTest, Wide) {
    std::string members;
    for (int member = 0; members.size() < (1000u << 10); ++member) members += fmt::format(R"("k{}":0,)", member);
    members.pop_back();
    const std::string body = fmt::format(R"({{"cmd": "action", "action": "ClosePopup", "params": {{{}}}}})", members);
    ASSERT_LE(body.size(), std::size_t{1} << 20);
    for (int round = 0; round < Rounds(); ++round) {
        const double before = program.ResidentMegabytes();
        const auto start = SteadyClock::now();
        const Json reply = Json::parse(client.Post("/action", body, kAliveHangGuardSeconds).body, nullptr, false);
        const double answered = SecondsSince(start);
        Report("wide", fmt::format("{} KB, status {} in {:.3f} s, memory before {:.0f} MB", body.size() >> 10,
                                   reply.is_object() ? reply.value("status", "?") : "none", answered, before));
        EXPECT_EQ(reply["status"], "0");
    }
}

TEST_F(AgentAttackTest, HeaderFlood) {
    const std::string line = "X-Flood: " + std::string(90, 'x') + "\r\n";
    for (int round = 0; round < Rounds(); ++round) {
        const double before = SettleMemory(program, client).baseMegabytes;
        const auto start = SteadyClock::now();
        const AgentClient::Flooded flood =
            client.Flood("GET /alive HTTP/1.1\r\n" + client.HostLine(), line, std::size_t{256} << 20);
        const double flooded = SecondsSince(start);
        const double after = program.ResidentMegabytes();
        Report("header flood",
               fmt::format("{:.1f} of 256 MB taken in {:.2f} s, memory {:.0f} -> {:.0f} MB, /alive in "
                           "{:.3f} s",
                           static_cast<double>(flood.taken) / (1 << 20), flooded, before, after, TimeToAlive()));
        EXPECT_LT(flood.taken, std::size_t{32} << 20);
        EXPECT_TRUE(flood.isCutOff) << "the agent left the flood's connection open";
        EXPECT_LT(after - before, kMostGrowth) << "by the caps";
    }
}

TEST_F(AgentAttackTest, Dripping) {
    constexpr int kDrippers = 6;
    constexpr double kInterval = 3;
    // A hang guard, far past the deadline of 5 s.
    constexpr double kMostDrip = 60;
    for (int round = 0; round < Rounds(); ++round) {
        std::vector<std::future<double>> drippers;
        for (int dripper = 0; dripper < kDrippers; ++dripper) {
            drippers.push_back(std::async(std::launch::async, [&] {
                return client.Drip("GET /alive HTTP/1.1\r\n", "X-Drip: 1\r\n", kInterval, kMostDrip);
            }));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double alive = TimeToAlive();
        double longest = 0;
        for (auto& dripper : drippers) longest = std::max(longest, dripper.get());
        Report("dripping", fmt::format("{} clients at a line every {:.0f} s: /alive in {:.2f} s, the longest held "
                                       "{:.2f} s",
                                       kDrippers, kInterval, alive, longest));
        EXPECT_GE(alive, 0) << "/alive went unanswered";
        EXPECT_LT(longest, kMostDrip) << "a drip was closed by the hang guard, not its deadline";
    }
}

TEST_F(AgentAttackTest, LongClick) {
    const Json found = client.Action("FindElement", {{"strategy", "name"}, {"selector", "AppiumServer"}});
    ASSERT_TRUE(found["value"].is_object()) << found.dump();
    const std::string id = found["value"]["ELEMENT"];
    const Json command{{"cmd", "action"},
                       {"action", "TouchLongClickElement"},
                       {"params", {{"elementId", id}, {"x", 5}, {"y", 5}, {"duration", 1e9}}}};
    for (int round = 0; round < Rounds(); ++round) {
        const auto start = SteadyClock::now();
        // Refused in its first step; the hang guard ends a click that was held instead.
        const RawReply raw = client.Send(fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}",
                                                     client.HostLine(), command.dump().size(), command.dump()),
                                         kAliveHangGuardSeconds);
        const double answered = SecondsSince(start);
        const Json reply = Json::parse(raw.body, nullptr, false);
        const double alive = TimeToAlive();
        Report("long click", fmt::format("duration 1e9: status {} in {:.3f} s, then /alive in {:.3f} s",
                                         reply.is_object() ? reply.value("status", "?") : "none", answered, alive));
        EXPECT_EQ(reply["status"], "13");
        EXPECT_GE(alive, 0) << "/alive went unanswered";
    }
}

}  // namespace
