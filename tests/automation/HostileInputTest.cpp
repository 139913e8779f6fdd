// The real program's agent under requests that try to crash it, fill its memory, hold it, or forge its log.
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

#include "automation/transport/HttpListener.h"
#include "data/profile/Profile.h"
#include "engine/base/Text.h"
#include "engine/storage/SettingsStore.h"
#include "support/AgentAttacks.h"
#include "support/AgentClient.h"
#include "support/RunningProgram.h"
#include "support/TakenPort.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Seconds = std::chrono::duration<double>;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

// A hang guard: how long a client waits for what it is owed, far past the agent's deadline and any machine's frames.
constexpr double kHangGuardSeconds = 120;

// Whether the agent still holds the connection open: it has neither sent anything on it nor closed it.
bool IsStillOpen(int socket) {
    pollfd wanted{socket, POLLIN, 0};
    return socket >= 0 && poll(&wanted, 1, 0) == 0;
}

Json Parsed(const RawReply& reply) {
    return Json::parse(reply.body, nullptr, false);
}

std::string Command(const std::string& action, const std::string& params) {
    return fmt::format(R"({{"cmd": "action", "action": "{}", "params": {}}})", action, params);
}

// The program with its agent on a port of the loopback interface, ready.
class HostileInput : public testing::Test {
protected:
    HostileInput() : port(AgentClient::FreePort()), client(port), program({"--automation", Address()}) {}

    void SetUp() override {
        ASSERT_TRUE(VirtualDisplay::Eventually([&] { return client.IsAlive(); }, 60)) << program.Output();
    }

    std::string Address() const { return fmt::format("127.0.0.1:{}", port); }
    std::vector<std::string> LogLines() const { return engine::text::Split(program.LogFile(), '\n'); }

    // The id of the agent's own node, on which a long click can be held; empty, with a failure, when it is not found.
    std::string AgentElementId() const {
        Json found = client.Action("FindElement", {{"strategy", "name"}, {"selector", "AppiumServer"}});
        if (found.is_object() && found["value"].is_object() && found["value"]["ELEMENT"].is_string()) {
            return found["value"]["ELEMENT"];
        }
        ADD_FAILURE() << "no agent node: " << found.dump();
        return "";
    }

    int port;
    AgentClient client;
    RunningProgram program;
};

TEST_F(HostileInput, RefusesARequestNestedDeeperThan64LevelsAndReadsAWideOneAtOnce) {
    struct Case {
        int depth;
        std::string status;
        std::string value;
    };
    const std::string tooDeep = "Server: The request nests deeper than 64 levels";
    // The last is the review's request: 200 KB, which overflowed the listener's stack.
    for (const Case& test : {Case{64, "0", ""}, Case{65, "13", tooDeep}, Case{100000, "13", tooDeep}}) {
        const Json reply = Parsed(client.Post("/action", AgentClient::NestedCommand(test.depth)));
        EXPECT_EQ(reply["status"], test.status) << test.depth;
        EXPECT_EQ(reply["value"], test.value) << test.depth;
    }
    EXPECT_TRUE(program.IsRunning());

    // Just under the body's limit, one object of 90,000 members: reading it took 14 s when each key was looked for.
    // How long it takes is the machine's, a figure of ./run bench; here it is read and answered.
    std::string members;
    for (int member = 0; member < 90000; ++member) members += fmt::format(R"("k{}":0,)", member);
    members.pop_back();
    const std::string wide = Command("ClosePopup", "{" + members + "}");
    ASSERT_LT(wide.size(), std::size_t{1} << 20);
    EXPECT_EQ(Parsed(client.Post("/action", wide, kHangGuardSeconds))["status"], "0");
    EXPECT_TRUE(client.IsAlive());
    EXPECT_EQ(program.Stop(), 0);
}

TEST_F(HostileInput, DropsAClientWhoseHeadersPass64Kilobytes) {
    const auto head = [&](std::size_t bytes) {
        std::string text = "GET /alive HTTP/1.1\r\n" + client.HostLine();
        while (text.size() + 2 < bytes) text += fmt::format("X-Pad: {}\r\n", std::string(60, 'x'));
        return text + "\r\n";
    };
    EXPECT_EQ(client.Send(head(63 << 10)).body, "Appium-Qorx Socket Server Ready");
    // At once, not at the deadline: a connection that was accepted before it and sends nothing is still held, waiting
    // for its own deadline, when this one has been dropped.
    const int silent = client.Open();
    EXPECT_EQ(client.Send(head(66 << 10), kHangGuardSeconds).bytes, "") << "dropped, without a reply";
    EXPECT_TRUE(IsStillOpen(silent)) << "dropped at the deadline, not at once";
    ::close(silent);

    // The review's flood: 256 MB of header lines on one connection grew the program by 500 MB.
    const double before = SettleMemory(program, client).baseMegabytes;
    const AgentClient::Flooded flood =
        client.Flood("GET /alive HTTP/1.1\r\n", "X-Flood: " + std::string(90, 'x') + "\r\n", std::size_t{256} << 20);
    EXPECT_LT(flood.taken, std::size_t{32} << 20);
    EXPECT_TRUE(flood.isCutOff) << "the agent left the flood's connection open";
    EXPECT_LT(program.ResidentMegabytes() - before, kMostGrowth);
    EXPECT_TRUE(client.IsAlive());
}

TEST_F(HostileInput, ClientsThatDripHoldUpNobodyAndAreDroppedAtTheirDeadline) {
    // More of them than the listener has readers, each sending a header line a second, until the hang guard, far
    // past the deadline of 5 s.
    constexpr int kDrippers = 6;
    constexpr double kDripHangGuard = 60;
    std::vector<std::future<double>> drippers;
    for (int dripper = 0; dripper < kDrippers; ++dripper) {
        drippers.push_back(std::async(std::launch::async, [&] {
            return client.Drip("GET /alive HTTP/1.1\r\n", "X-Drip: 1\r\n", 1, kDripHangGuard);
        }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(client.IsAlive(kHangGuardSeconds));
    for (auto& dripper : drippers) {
        EXPECT_EQ(dripper.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
            << "/alive waited for a drip's deadline";
    }
    for (auto& dripper : drippers) EXPECT_LT(dripper.get(), kDripHangGuard) << "each is dropped at its deadline";
}

TEST_F(HostileInput, RefusesALongClickThatIsNegativeNotANumberOrOverAMinute) {
    const std::string id = AgentElementId();
    ASSERT_FALSE(id.empty());
    const auto press = [&](const Json& duration) {
        return client.Action("TouchLongClickElement", {{"elementId", id}, {"x", 5}, {"y", 5}, {"duration", duration}});
    };
    // 1e9 held the agent for the rest of the run.
    for (const Json& duration :
         {Json(-1), Json(-0.001), Json(60.5), Json(1e9), Json("NaN"), Json("inf"), Json("soon")}) {
        const Json reply = press(duration);
        EXPECT_EQ(reply["status"], "13") << duration;
        EXPECT_THAT(reply["value"].get<std::string>(), HasSubstr("from 0 to 60 seconds")) << duration;
    }
    // Each is answered after its release: well before a click of the longest duration, a minute, would be.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(press(0.25)["status"], "0");
    EXPECT_EQ(press("0")["status"], "0");
    EXPECT_LT(SecondsSince(start), 30);
    EXPECT_TRUE(client.IsAlive());
}

TEST_F(HostileInput, LogsClientTextWithItsControlCharactersEscaped) {
    const std::string forged = "\n[error] forged";
    EXPECT_EQ(client.Action("CallStatic", {{"class", "Nope" + forged + std::string(1, '\0')}})["status"], "13");
    EXPECT_EQ(client.Action("Bad\r" + forged)["status"], "13");
    EXPECT_EQ(Parsed(client.Post("/action", Json{{"cmd", "x" + forged}, {"params", Json::object()}}.dump()))["status"],
              "13");
    EXPECT_EQ(program.Stop(), 0);

    const std::string log = program.LogFile();
    EXPECT_EQ(log.find('\0'), std::string::npos);
    for (const std::string& line : LogLines()) EXPECT_THAT(line, Not(StartsWith("[error] forged"))) << "a forged entry";
    EXPECT_THAT(log, HasSubstr("[warning] Server: unhandled action: Bad\\r\\n[error] forged\n"));
    EXPECT_THAT(log, HasSubstr("Server: Cannot queue an action of unknown command type: x\\n[error] forged\n"));
    EXPECT_THAT(log, HasSubstr("[ASSERT]_type_not_found_:_Nope\\n[error]_forged\\x00\n"));
}

TEST_F(HostileInput, AnswersANulWholeAndLogsALongNameCutWithItsLength) {
    const std::string nul("Nope\0tail", 9);
    EXPECT_EQ(client.Action("CallStatic", {{"class", nul}})["value"], "type not found : " + nul);
    // The review's name of 100 KB wrote 100 KB into the log for each request, twice.
    const std::string longName(100 << 10, 'x');
    EXPECT_EQ(client.Action("CallStatic", {{"class", longName}})["value"], "type not found : " + longName)
        << "the reply keeps it whole";
    EXPECT_EQ(program.Stop(), 0);
    int cut = 0;
    for (const std::string& line : LogLines()) {
        if (line.find("xxxxxxxxxx") == std::string::npos) continue;
        EXPECT_LT(line.size(), 400u);
        if (line.ends_with("..._(102400_bytes_in_all)")) ++cut;
    }
    EXPECT_EQ(cut, 1) << "the assertion, with the full length";
    EXPECT_LT(program.LogFile().size(), std::size_t{50} << 10);
}

TEST_F(HostileInput, WritesTheAgentsOwnLinesAsTheyStand) {
    EXPECT_EQ(client.Action("FindElement", {{"strategy", "name"}, {"selector", "AppiumServer"}})["status"], "0");
    EXPECT_EQ(Parsed(client.Post("/action", "{"))["status"], "13");
    EXPECT_EQ(program.Stop(), 0);
    const std::vector<std::string> lines = LogLines();
    const auto started = std::ranges::find(lines, "[info] Server: Started Qorx Server");
    ASSERT_NE(started, lines.end());
    ASSERT_NE(started + 1, lines.end());
    EXPECT_EQ(started[1], "[info] Server: Listening on " + Address()) << "the address on a line of its own";
    EXPECT_THAT(lines, Contains("[info] AppiumServer")) << "a search by name logs the name alone";
    EXPECT_THAT(lines, Contains("[warning] Server: The request body is not a JSON object"));
}

// Each shape of attack in its short form; the soak runs them in full on the release build.
class Attacks : public HostileInput, public testing::WithParamInterface<std::size_t> {};

TEST_P(Attacks, KeepTheProgramsMemoryAndLeaveAPlainClientAnswered) {
    const AgentAttack& attack = AgentAttacks()[GetParam()];
    RunAttack(attack, client, program, kShortAttacks);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Attacks, testing::Range(std::size_t{0}, AgentAttacks().size()), AttackTestName);

// Whole commands just under the body's limit, all at once: when the room for bodies was shared out among them as
// their bytes came, none came whole, and most were cut off by their deadlines. The table's shape also bounds their
// memory; this holds them to the deadline itself: each is answered, or, when its room did not come in time on a
// busy machine, told so.
TEST_F(HostileInput, AnswersOrRefusesEveryOneOf64WholeRequestsOf1MbSentAtOnce) {
    const AttackOutcome outcome = SendWholeBodiesAtOnce(client, kMostWholeBodies);
    CheckWholeBodies(outcome, kMostWholeBodies);
    EXPECT_TRUE(client.IsAlive());
}

// One connection on which a request goes out in pieces, as from a client that waits between them.
class Wire {
public:
    explicit Wire(const AgentClient& client) : socket(client.Open()) {}
    ~Wire() {
        if (socket >= 0) ::close(socket);
    }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    void Send(const std::string& bytes) const { ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // What comes back within the time, or up to the agent's close; with `isFirst`, only the first bytes that come.
    std::string Receive(double seconds, bool isFirst = false) const {
        std::string bytes;
        const auto until = std::chrono::steady_clock::now() + Seconds(seconds);
        for (std::array<char, 4096> buffer{};;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd wanted{socket, POLLIN, 0};
            if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t count = ::recv(socket, buffer.data(), buffer.size(), 0);
            if (count <= 0) break;
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
            if (isFirst) break;
        }
        return bytes;
    }

private:
    int socket;
};

std::string StatusOf(const RawReply& reply) {
    const Json parsed = Parsed(reply);
    return parsed.is_object() ? parsed.value("status", "none") : "none";
}

TEST_F(HostileInput, TakesARequestThatNamesNeitherALengthNorChunksToHaveNoBody) {
    // So it is answered at once, not at the deadline, whatever its method: a connection that was accepted before it
    // and sends nothing is still held, waiting for its own deadline, when this one has been answered.
    for (const std::string path : {"/alive", "/action"}) {
        const int silent = client.Open();
        const RawReply reply = client.Send("POST " + path + " HTTP/1.1\r\n" + client.HostLine() + "\r\n");
        EXPECT_TRUE(IsStillOpen(silent)) << path << " was answered at the deadline";
        ::close(silent);
        EXPECT_EQ(reply.statusLine, "HTTP/1.1 200 OK") << path;
        if (path == "/alive") EXPECT_EQ(reply.body, "Appium-Qorx Socket Server Ready");
        if (path == "/action") EXPECT_EQ(StatusOf(reply), "13") << "an empty body is no command";
    }
}

TEST_F(HostileInput, AnswersHttp10WithALengthAndHttp11InChunks) {
    // HTTP/1.0 knows no chunks: its reply comes whole after its length, also one of many slices' worth.
    const std::string page = Command("PageSource", "{}");
    for (const std::string& request :
         {std::string("GET /alive HTTP/1.0\r\n\r\n"),
          fmt::format("POST /action HTTP/1.0\r\nContent-Length: {}\r\n\r\n{}", page.size(), page)}) {
        const RawReply reply = client.Send(request);
        const std::string head = reply.bytes.substr(0, reply.bytes.find("\r\n\r\n"));
        EXPECT_THAT(head, Not(HasSubstr("Transfer-Encoding"))) << request.substr(0, 30);
        EXPECT_THAT(head, HasSubstr(fmt::format("Content-Length: {}\r\n", reply.body.size()))) << request.substr(0, 30);
        EXPECT_TRUE(reply.chunks.empty());
    }
    const RawReply page11 = client.Post("/action", page);
    EXPECT_GT(page11.chunks.size(), 1u) << "HTTP/1.1 stays chunked";
    EXPECT_THAT(page11.chunks, Contains(Qorx::HttpListener::kSliceBytes)) << "in slices of 1000 bytes";
}

TEST_F(HostileInput, SendsContinueOnceTheWholeHeadHasComeAndNeverToHttp10) {
    const std::string body = Command("ClosePopup", "{}");
    struct ContinueCase {
        std::string version;
        bool isDue;
    };
    for (const ContinueCase& test : {ContinueCase{"HTTP/1.1", true}, ContinueCase{"HTTP/1.0", false}}) {
        const Wire wire(client);
        wire.Send(fmt::format("POST /action {}\r\n{}Expect: 100-continue\r\nContent-Length: {}\r\n", test.version,
                              client.HostLine(), body.size()));
        EXPECT_EQ(wire.Receive(0.5), "") << test.version << ": nothing before the head is whole";
        wire.Send("\r\n");
        EXPECT_EQ(wire.Receive(test.isDue ? 3 : 0.5, true), test.isDue ? "HTTP/1.1 100 Continue\r\n\r\n" : "")
            << test.version;
        wire.Send(body);
        const std::string reply = wire.Receive(10);
        EXPECT_THAT(reply, HasSubstr("\"status\": \"0\"")) << test.version;
        EXPECT_THAT(reply, Not(HasSubstr("100 Continue"))) << test.version;
    }
}

// Clients that each send a request, read its reply and at once send the next, until told to stop.
class Loopers {
public:
    Loopers(const AgentClient& client, int count, std::function<std::string(int looper, int round)> request) {
        for (int looper = 0; looper < count; ++looper) {
            loopers.emplace_back([this, &client, request, looper] {
                for (int round = 0; !isDone; ++round) {
                    const RawReply reply = client.Send(request(looper, round), kMostReplySeconds);
                    Count(reply);
                }
            });
        }
    }
    ~Loopers() { Stop(); }
    Loopers(const Loopers&) = delete;
    Loopers& operator=(const Loopers&) = delete;

    void Stop() {
        isDone = true;
        for (std::thread& looper : loopers) {
            if (looper.joinable()) looper.join();
        }
    }
    std::atomic<int> sent = 0;
    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> unanswered = 0;

private:
    // Long enough for every request queued ahead of one, on a busy machine.
    static constexpr double kMostReplySeconds = 60;

    void Count(const RawReply& reply) {
        ++sent;
        if (reply.statusLine == "HTTP/1.1 200 OK" && !reply.body.empty()) {
            ++answered;
        } else if (IsBusyRefusal(reply)) {
            ++refused;
        } else {
            ++unanswered;
        }
    }

    std::atomic<bool> isDone = false;
    std::vector<std::thread> loopers;
};

// How long the driver waits is the machine's frame rate, a figure of ./run bench; here every /alive is answered.
TEST_F(HostileInput, AnswersADriversAliveAmong64LoopingClients) {
    constexpr int kLoopers = 64;
    constexpr int kAsks = 30;
    const std::string alive = "GET /alive HTTP/1.1\r\n" + client.HostLine() + "\r\n";
    const SettledMemory settled = SettleMemory(program, client);
    int unanswered = 0;
    const double peak = PeakMegabytesDuring(program, [&] {
        Loopers loopers(client, kLoopers, [&](int, int) { return alive; });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int ask = 0; ask < kAsks; ++ask) {
            if (!client.IsAlive(kHangGuardSeconds)) ++unanswered;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        loopers.Stop();
        EXPECT_EQ(loopers.unanswered, 0) << "of " << loopers.sent;
        EXPECT_GT(loopers.answered, kLoopers);
    });
    EXPECT_EQ(unanswered, 0) << "of " << kAsks;
    EXPECT_LT(peak - settled.baseMegabytes, kMostGrowth) << "by the caps";
    EXPECT_TRUE(program.IsRunning());
}

TEST_F(HostileInput, AnswersEveryRequestOf100LoopingClients) {
    constexpr int kLoopers = 100;
    constexpr auto kRun = std::chrono::seconds(6);
    const auto request = [&](int looper, int round) {
        if ((looper + round) % 2 == 0) return "GET /alive HTTP/1.1\r\n" + client.HostLine() + "\r\n";
        const std::string body = Command("CallStatic", R"({"class": "Scene", "method": "CurrentScene"})");
        return fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", client.HostLine(), body.size(),
                           body);
    };
    const SettledMemory settled = SettleMemory(program, client);
    int sent = 0, answered = 0, refused = 0, unanswered = 0;
    const double peak = PeakMegabytesDuring(program, [&] {
        Loopers loopers(client, kLoopers, request);
        std::this_thread::sleep_for(kRun);
        loopers.Stop();
        sent = loopers.sent, answered = loopers.answered, refused = loopers.refused, unanswered = loopers.unanswered;
    });
    EXPECT_EQ(unanswered, 0) << answered << " answered and " << refused << " refused of " << sent;
    EXPECT_EQ(refused, 0) << "there is room for all of them";
    EXPECT_GE(answered, kLoopers);
    EXPECT_LT(peak - settled.baseMegabytes, kMostGrowth) << "by the caps";
    EXPECT_TRUE(client.IsAlive());
}

TEST_F(HostileInput, AnswersEveryRequestQueuedBehindALongClickInTheOrderTheyCame) {
    constexpr int kQueued = 80;
    constexpr double kClickSeconds = 10;
    // The click, and the requests one a frame after it, with room for a busy machine.
    constexpr double kMostWait = 60;
    const std::string id = AgentElementId();
    ASSERT_FALSE(id.empty());
    auto click = std::async(std::launch::async, [&] {
        return client.Action("TouchLongClickElement",
                             {{"elementId", id}, {"x", 5}, {"y", 5}, {"duration", kClickSeconds}});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // One after the other from this thread, each whole before the next connects, so that they come in this order.
    std::vector<std::unique_ptr<Wire>> queued;
    for (int one = 0; one < kQueued; ++one) {
        const std::string body = Command(fmt::format("Queued{}", one), "{}");
        queued.push_back(std::make_unique<Wire>(client));
        queued.back()->Send(fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", client.HostLine(),
                                        body.size(), body));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(click.get()["status"], "0");
    int answered = 0;
    for (const auto& one : queued) answered += one->Receive(kMostWait).find("\"status\": \"13\"") != std::string::npos;
    EXPECT_EQ(answered, kQueued);
    EXPECT_EQ(program.Stop(), 0);

    // Each names an action that does not exist, which is logged as its request is taken, one at a time.
    const std::string unknown = "[warning] Server: unhandled action: ";
    std::vector<std::string> order;
    for (const std::string& line : LogLines()) {
        if (line.starts_with(unknown + "Queued")) order.push_back(line.substr(unknown.size()));
    }
    std::vector<std::string> expected;
    for (int one = 0; one < kQueued; ++one) expected.push_back(fmt::format("Queued{}", one));
    EXPECT_EQ(order, expected);
}

// Past the whole requests that the agent holds, the one that comes whole is told that the agent is busy, with the
// error reply and status 503, and those it holds are all answered once a long click lets them go.
TEST_F(HostileInput, TellsTheRequestsPastTheOnesItHoldsThatItIsBusy) {
    constexpr int kPast = 44;
    constexpr int kSent = static_cast<int>(Qorx::HttpListener::kMostWhole) + kPast;
    constexpr double kClickSeconds = 10;
    constexpr double kMostWait = 60;
    // Connections that still drain after their replies hold places too, a few at most.
    constexpr int kDraining = 8;
    const std::string id = AgentElementId();
    ASSERT_FALSE(id.empty());
    const SettledMemory settled = SettleMemory(program, client);
    std::vector<std::string> replies;
    const double peak = PeakMegabytesDuring(program, [&] {
        auto click = std::async(std::launch::async, [&] {
            return client.Action("TouchLongClickElement",
                                 {{"elementId", id}, {"x", 5}, {"y", 5}, {"duration", kClickSeconds}});
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<std::unique_ptr<Wire>> sent;
        const std::string body = Command("Held", "{}");
        for (int one = 0; one < kSent; ++one) {
            sent.push_back(std::make_unique<Wire>(client));
            sent.back()->Send(fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", client.HostLine(),
                                          body.size(), body));
        }
        EXPECT_EQ(click.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
            << "all were sent while the click held the queue";
        for (const auto& one : sent) replies.push_back(one->Receive(kMostWait));
        EXPECT_EQ(click.get()["status"], "0");
    });
    int answered = 0, refused = 0, answeredAfterRefusal = 0;
    for (const std::string& reply : replies) {
        if (reply.starts_with("HTTP/1.1 200 OK") && reply.find("\"status\": \"13\"") != std::string::npos) {
            ++answered;
            answeredAfterRefusal += refused > 0;
        } else if (reply.starts_with("HTTP/1.1 503 Service Unavailable") &&
                   reply.ends_with("{ \n  \"status\": \"13\", \n  \"value\": \"\"\n  }")) {
            ++refused;
        }
    }
    EXPECT_EQ(answered + refused, kSent) << "every one gets a reply";
    EXPECT_GE(refused, kPast + 1) << "the click holds a place";
    EXPECT_GE(answered, kSent - kPast - kDraining);
    EXPECT_EQ(answeredAfterRefusal, 0) << "the last ones are those told";
    EXPECT_LT(peak - settled.baseMegabytes, kMostGrowth) << "by the caps";
    EXPECT_TRUE(client.IsAlive());
}

// Which address the agent takes, and whether it says so, by what turned it on.
TEST(TestBit, TheStoredBitListensOnTheLoopbackAloneSaysSoAndPlaysOnWhereItCannot) {
    constexpr int kPort = 14813;
    if (AgentClient(kPort).Accepts()) GTEST_SKIP() << "another program listens on " << kPort;
    const auto storeTheBit = [](const std::filesystem::path& dataDir) {
        engine::SettingsStore store;
        store.Open(dataDir / "settings.db");
        store.SetInt("Profile.userLv", Tarnwell::Profile::DEFAULT_USER_LV | Tarnwell::Profile::AD_TEST);
        ASSERT_EQ(store.Save(), engine::SettingsStore::SaveResult::Written);
    };
    const int port = AgentClient::FreePort();
    const std::string notice =
        "lumora: the saved profile has the test bit on, so the test agent listens on 127.0.0.1:14813";
    struct Case {
        std::vector<std::string> options;
        bool isBitStored;
        int port;
        bool isNoticed;
    };
    for (const Case& test : {Case{{}, true, kPort, true}, Case{{"--automation"}, false, kPort, false},
                             Case{{"--automation", fmt::format("127.0.0.1:{}", port)}, true, port, false}}) {
        RunningProgram program(test.options, test.isBitStored ? storeTheBit : nullptr);
        const std::string what =
            fmt::format("{} with the bit {}", fmt::join(test.options, " "), test.isBitStored ? "stored" : "not stored");
        ASSERT_TRUE(VirtualDisplay::Eventually([&] { return AgentClient(test.port).IsAlive(); }, 60))
            << what << "\n"
            << program.Output();
        EXPECT_THAT(program.ListeningAddresses(), ElementsAre(fmt::format("127.0.0.1:{}", test.port))) << what;
        const std::vector<std::string> lines = engine::text::Split(program.Output(), '\n');
        EXPECT_EQ(std::ranges::count(lines, notice), test.isNoticed ? 1 : 0) << what;
        EXPECT_EQ(program.Stop(), 0);
    }

    // With the port taken, the game says why and plays on, as nobody asked for the agent on the command line. Here,
    // and not in a test of its own, so that it does not take the port from the cases above.
    const TakenPort taken(AF_INET, kPort);
    RunningProgram program({}, storeTheBit);
    const auto cannot = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : engine::text::Split(program.Output(), '\n')) {
            if (line.find("Cannot listen") != std::string::npos) lines.push_back(line);
        }
        return lines;
    };
    ASSERT_TRUE(VirtualDisplay::Eventually([&] { return !cannot().empty(); }, 60)) << program.Output();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_TRUE(program.IsRunning());
    EXPECT_THAT(cannot(), ElementsAre("[error] Server: Cannot listen on 127.0.0.1:14813: Address already in use"));
    EXPECT_THAT(program.Output(), Not(HasSubstr(notice)));
    EXPECT_EQ(program.Stop(), 0);
}

}  // namespace
