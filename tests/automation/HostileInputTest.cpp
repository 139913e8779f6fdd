// The real program's agent under requests that try to crash it, fill its memory, hold it, or forge its log.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "data/profile/Profile.h"
#include "engine/base/Text.h"
#include "engine/storage/SettingsStore.h"
#include "support/AgentAttacks.h"
#include "support/AgentClient.h"
#include "support/RunningProgram.h"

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
    std::string members;
    for (int member = 0; member < 90000; ++member) members += fmt::format(R"("k{}":0,)", member);
    members.pop_back();
    const std::string wide = Command("ClosePopup", "{" + members + "}");
    ASSERT_LT(wide.size(), std::size_t{1} << 20);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Parsed(client.Post("/action", wide))["status"], "0");
    EXPECT_LT(SecondsSince(start), 4);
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
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.Send(head(66 << 10)).bytes, "") << "dropped, without a reply";
    EXPECT_LT(SecondsSince(start), 2) << "at once, not at the deadline";

    // The review's flood: 256 MB of header lines on one connection grew the program by 500 MB.
    const double before = program.ResidentMegabytes();
    const std::size_t taken =
        client.Flood("GET /alive HTTP/1.1\r\n", "X-Flood: " + std::string(90, 'x') + "\r\n", std::size_t{256} << 20);
    EXPECT_LT(taken, std::size_t{32} << 20);
    EXPECT_LT(program.ResidentMegabytes() - before, 20);
    EXPECT_TRUE(client.IsAlive());
}

TEST_F(HostileInput, ClientsThatDripHoldUpAliveNoLongerThanTheFiveSecondDeadline) {
    // More of them than the listener has readers, each sending a header line a second, for far longer than 5 s.
    constexpr int kDrippers = 6;
    std::vector<std::future<double>> drippers;
    for (int dripper = 0; dripper < kDrippers; ++dripper) {
        drippers.push_back(std::async(std::launch::async,
                                      [&] { return client.Drip("GET /alive HTTP/1.1\r\n", "X-Drip: 1\r\n", 1, 20); }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(client.IsAlive());
    EXPECT_LT(SecondsSince(start), 7);
    for (auto& dripper : drippers) EXPECT_LT(dripper.get(), 7) << "each is dropped at its deadline";
}

TEST_F(HostileInput, RefusesALongClickThatIsNegativeNotANumberOrOverAMinute) {
    const Json found = client.Action("FindElement", {{"strategy", "name"}, {"selector", "AppiumServer"}});
    const std::string id = found["value"]["ELEMENT"];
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
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(press(0.25)["status"], "0");
    EXPECT_EQ(press("0")["status"], "0");
    EXPECT_LT(SecondsSince(start), 5);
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
// memory; this holds them to the deadline itself.
TEST_F(HostileInput, AnswersEveryOneOf64WholeRequestsOf1MbSentAtOnce) {
    const AttackOutcome outcome = SendWholeBodiesAtOnce(client, kMostWholeBodies);
    EXPECT_EQ(outcome.answered, kMostWholeBodies);
    EXPECT_LT(outcome.seconds, 5);
    EXPECT_TRUE(client.IsAlive());
}

// Which address the agent takes, and whether it says so, by what turned it on.
TEST(TestBit, TheStoredBitListensOnTheLoopbackAloneAndSaysSo) {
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
}

}  // namespace
