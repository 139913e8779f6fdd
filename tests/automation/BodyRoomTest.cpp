// The real program's agent reads a driver's small command at once, however many large bodies drip meanwhile: their
// room is not the small command's to wait for.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "support/AgentAttacks.h"
#include "support/AgentClient.h"
#include "support/RunningProgram.h"
#include "support/VirtualDisplay.h"

namespace {

using Json = nlohmann::ordered_json;
using SteadyClock = std::chrono::steady_clock;

// Clients that each name a body at the body's limit and send a byte of it every half second, so that none can come
// whole before its time is up, and all of them together name far more than the agent holds.
class Drippers {
public:
    Drippers(const AgentClient& client, int count) {
        const std::string head = fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", client.HostLine(),
                                             std::size_t{1} << 20);
        for (int dripper = 0; dripper < count; ++dripper) {
            const int socket = client.Open();
            if (socket >= 0) ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
            sockets.push_back(socket);
        }
        dripping = std::thread([this] {
            while (!isDone) {
                for (const int socket : sockets) ::send(socket, "x", 1, MSG_NOSIGNAL);
                const auto next = SteadyClock::now() + std::chrono::milliseconds(500);
                while (!isDone && SteadyClock::now() < next) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~Drippers() {
        isDone = true;
        dripping.join();
        for (const int socket : sockets) ::close(socket);
    }
    Drippers(const Drippers&) = delete;
    Drippers& operator=(const Drippers&) = delete;

    // How many are still open with nothing come back: none of them has been closed, refused or answered.
    int Unfinished() const {
        std::vector<pollfd> waits;
        for (const int socket : sockets) waits.push_back({socket, POLLIN, 0});
        if (::poll(waits.data(), waits.size(), 0) < 0) return 0;
        return static_cast<int>(
            std::ranges::count_if(waits, [](const pollfd& wait) { return wait.fd >= 0 && wait.revents == 0; }));
    }

private:
    std::vector<int> sockets;
    std::atomic<bool> isDone = false;
    std::thread dripping;
};

// The ways in which a driver's command may come with its body a little after its head.
struct Split {
    std::string name;
    std::string head;
    std::string body;
    // Whether it waits for "100 Continue" before it sends its body, as curl does.
    bool waitsForContinue = false;
};

std::vector<Split> Splits(const AgentClient& client) {
    const std::string command = R"({"cmd": "action", "action": "ClosePopup", "params": {}})";
    const std::string length = fmt::format("Content-Length: {}\r\n\r\n", command.size());
    return {
        {"length", "POST /action HTTP/1.1\r\n" + client.HostLine() + length, command},
        {"100-continue", "POST /action HTTP/1.1\r\n" + client.HostLine() + "Expect: 100-continue\r\n" + length, command,
         true},
        {"chunked", "POST /action HTTP/1.1\r\n" + client.HostLine() + "Transfer-Encoding: chunked\r\n\r\n",
         fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", command.size(), command)},
        {"HTTP/1.0", "POST /action HTTP/1.0\r\n" + length, command},
    };
}

struct SplitOutcome {
    RawReply reply;
    bool hadContinue = false;
    // How many drippers were still unfinished when its reply had come.
    int unfinished = 0;
};

SplitOutcome SendSplit(const AgentClient& client, const Split& split, const Drippers& drippers) {
    SplitOutcome outcome;
    const int socket = client.Open();
    if (socket < 0) return outcome;
    ::send(socket, split.head.data(), split.head.size(), MSG_NOSIGNAL);
    if (split.waitsForContinue) {
        const std::string expected = "HTTP/1.1 100 Continue\r\n\r\n";
        std::array<char, 64> bytes{};
        pollfd wanted{socket, POLLIN, 0};
        // Only the interim reply is read here; the rest is the reply's.
        if (::poll(&wanted, 1, 30000) > 0) {
            const ssize_t count = ::recv(socket, bytes.data(), expected.size(), MSG_WAITALL);
            outcome.hadContinue = count > 0 && std::string(bytes.data(), static_cast<std::size_t>(count)) == expected;
        }
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::send(socket, split.body.data(), split.body.size(), MSG_NOSIGNAL);
    outcome.reply = AgentClient::Finish(socket, 60);
    outcome.unfinished = drippers.Unfinished();
    return outcome;
}

class BodyRoom : public testing::Test {
protected:
    BodyRoom()
        : port(AgentClient::FreePort()), client(port), program({"--automation", fmt::format("127.0.0.1:{}", port)}) {}

    void SetUp() override {
        ASSERT_TRUE(VirtualDisplay::Eventually([&] { return client.IsAlive(); }, 60)) << program.Output();
    }

    int port;
    AgentClient client;
    RunningProgram program;
};

// The split commands come among 40 drippers, and among 64, as many as the agent reads at once: then the commands
// take connections that some drippers must give up, and a command whose body is on its way is not the one to go.
class SplitAmongDrippers : public BodyRoom, public testing::WithParamInterface<int> {};

TEST_P(SplitAmongDrippers, AnswersASplitCommandBeforeTheDrippersTakeTheirTurns) {
    const int kDrippers = GetParam();
    // The large bodies read at once: 5 MB of room over 1 MB each. Those are closed at their deadline, 5 s after they
    // connected, and the next five take their room. A command that waited for room behind the drippers would come
    // only after nearly all of them had ended; one that does not may, on a slow enough machine, see the first five
    // end, but no more, as its own room is there when its head is read, long before the next five's deadline. Where
    // the commands and the probes of /alive need connections that the drippers hold, drippers give them up.
    constexpr int kReadAtOnce = 5;
    constexpr int kMostConnections = 64;
    const std::vector<Split> splits = Splits(client);
    const bool isCrowded = kDrippers + static_cast<int>(splits.size()) > kMostConnections;
    std::vector<SplitOutcome> outcomes;
    const AgentAttack attack{
        fmt::format("split commands among {} drippers", kDrippers),
        [&](const AgentClient& attacker, const RunningProgram&, const AttackScale&) {
            const Drippers drippers(attacker, kDrippers);
            // Their heads come first, so that their bodies are the ones waiting for room when the commands come.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::vector<std::future<SplitOutcome>> sent;
            for (const Split& split : splits) {
                sent.push_back(std::async(std::launch::async, [&] { return SendSplit(attacker, split, drippers); }));
            }
            for (auto& one : sent) outcomes.push_back(one.get());
            AttackOutcome outcome;
            outcome.figures = fmt::format("{} split commands", outcomes.size());
            return outcome;
        },
        [&](const AttackOutcome&, const AgentClient&, const RunningProgram&, const AttackScale&) {
            ASSERT_EQ(outcomes.size(), splits.size());
            for (std::size_t at = 0; at < splits.size(); ++at) {
                const SplitOutcome& outcome = outcomes[at];
                const Json reply = Json::parse(outcome.reply.body, nullptr, false);
                EXPECT_EQ(outcome.reply.statusLine, "HTTP/1.1 200 OK") << splits[at].name;
                EXPECT_TRUE(reply.is_object() && reply.value("status", "") == "0")
                    << splits[at].name << ": " << outcome.reply.bytes;
                if (!isCrowded) {
                    EXPECT_GE(outcome.unfinished, kDrippers - kReadAtOnce)
                        << splits[at].name << ": answered only once the drippers behind the first had ended";
                }
                if (splits[at].waitsForContinue) EXPECT_TRUE(outcome.hadContinue) << splits[at].name;
            }
        }};
    RunAttack(attack, client, program, kShortAttacks);
}

INSTANTIATE_TEST_SUITE_P(Drippers, SplitAmongDrippers, testing::Values(40, 64),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("{}", info.param); });

}  // namespace
