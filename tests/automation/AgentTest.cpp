#include <fmt/format.h>
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include <future>
#include <thread>

#include "AgentGame.h"
#include "automation/transport/RequestReader.h"
#include "data/profile/Profile.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/PointerListener.h"
#include "support/MapGame.h"
#include "support/VirtualDisplay.h"
#include "ui/kit/Sticky.h"
#include "ui/scene/Scene.h"
#include "ui/touch/Kit2dUIItem.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(AgentTest, AnswersAOneStepCommandInTheFrameThatReachesIt) {
    EXPECT_TRUE(client.IsAlive());
    EXPECT_TRUE(Tarnwell::Profile::IsAdTest()) << "--automation turns the test bit on";
    const Json commands = Json::parse(Value("GetEngineCommandList"));
    EXPECT_LE(frames, 1);
    const std::vector<std::string> names = text::Split(commands["commands"].get<std::string>(), ',');
    ASSERT_EQ(names.size(), 30u) << "29 names, each followed by a comma and a blank";
    EXPECT_EQ(names.front(), "AdShow");
    EXPECT_EQ(names[28], " TouchUpElement");
    EXPECT_EQ(names.back(), " ");
    EXPECT_TRUE(std::ranges::is_sorted(names.begin() + 1, names.end() - 1));
    EXPECT_EQ(Agent().PendingJobs(), 0u);
}

TEST_F(AgentTest, SendsRepliesInSlicesOfAThousandBytes) {
    Node& probe = Node::Create("agentProbe");
    probe.Add<Label>();
    const std::string id = Find("name", "agentProbe");
    const std::size_t frame = Qorx::Responses::StringResponse().Text().size();
    for (const std::size_t size : {1000u, 1001u, 2500u}) {
        probe.Get<Label>().SetText(std::string(size - frame, 'a'));
        const Json command{{"cmd", "action"}, {"action", "GetElementText"}, {"params", {{"elementId", id}}}};
        const RawReply reply = WhileStepping([&] { return client.Post("/action", command.dump()); });
        EXPECT_EQ(reply.statusLine, "HTTP/1.1 200 OK");
        EXPECT_EQ(reply.body.size(), size);
        std::vector<std::size_t> slices(size / 1000, 1000);
        if (size % 1000) slices.push_back(size % 1000);
        EXPECT_EQ(reply.chunks, slices) << size;
    }
    const RawReply alive = client.Send("GET /alive/ HTTP/1.1\r\n" + client.HostLine() + "\r\n");
    EXPECT_EQ(alive.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(alive.body, "Appium-Qorx Socket Server Ready");
    EXPECT_EQ(alive.chunks, std::vector<std::size_t>{31});
}

TEST_F(AgentTest, AnswersEveryBadRequestOnceAndServesTheNext) {
    struct Case {
        std::string name;
        std::string request;
        std::string value;
    };
    const std::string host = client.HostLine();
    const auto post = [&](const std::string& path, const std::string& body) {
        return fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", path, host, body.size(), body);
    };
    const std::vector<Case> cases{
        {"not JSON", post("/action", "{\"cmd\": "), "Server: The request body is not a JSON object"},
        {"an array", post("/action", "[1]"), "Server: The request body is not a JSON object"},
        {"another cmd", post("/action", R"({"cmd": "shell", "action": "PageSource", "params": {}})"),
         "Server: Cannot queue an action of unknown command type: shell"},
        {"no params", post("/action", R"({"cmd": "action", "action": "PageSource"})"),
         "JobRequest cannot assign null data"},
        {"params a text", post("/action", R"({"cmd": "action", "action": "PageSource", "params": "x"})"),
         "JobRequest cannot assign null data"},
        {"unknown action", post("/action", R"({"cmd": "action", "action": "Format", "params": {}})"), ""},
        {"unknown path", post("/other", "{}"), ""},
        {"unknown method", "BREW /alive HTTP/1.1\r\n" + host + "\r\n", ""},
        {"not HTTP", "\x01\x02 nonsense\r\n\r\n", ""},
        {"huge body",
         fmt::format("POST /action HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", host, 3 << 20,
                     std::string(3 << 20, '{')),
         ""},
        {"long header line",
         fmt::format("GET /alive HTTP/1.1\r\n{}X-Long: {}\r\n\r\n", host, std::string(16 << 10, 'x')), ""},
        {"nested too deep", post("/action", AgentClient::NestedCommand(Qorx::RequestReader::kMostNesting + 1)),
         "Server: The request nests deeper than 64 levels"},
    };
    for (const Case& test : cases) {
        const RawReply reply = WhileStepping([&] { return client.Send(test.request, 20); });
        EXPECT_EQ(reply.statusLine, "HTTP/1.1 200 OK") << test.name;
        const Json body = Json::parse(reply.body, nullptr, false);
        EXPECT_EQ(body["status"], "13") << test.name << ": " << reply.body;
        EXPECT_EQ(body["value"], test.value) << test.name;
        EXPECT_EQ(Agent().PendingJobs(), 0u) << test.name;
        EXPECT_TRUE(client.IsAlive()) << "after " << test.name;
    }
    EXPECT_EQ(game.Logged("Server: unhandled action: Format"), 1);
    EXPECT_EQ(game.Logged("Server: The request body is not a JSON object"), 2);
    EXPECT_EQ(game.Logged("Server: JobRequest cannot assign null data"), 2);
    EXPECT_EQ(game.Logged("Server: Server:"), 0) << "the prefix comes once";
}

TEST_F(AgentTest, ASilentOrHalfSentRequestHoldsUpNobody) {
    // A hang guard for the held ones, far past the listener's deadline of 5 s: one still open then was never given up.
    constexpr double kHangGuardSeconds = 120;
    const auto held = [&](const std::string& start) {
        return std::async(std::launch::async, [&, start] {
            const auto begun = std::chrono::steady_clock::now();
            client.Send(start, kHangGuardSeconds);
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        });
    };
    auto silent = held("");
    auto halfHeaders = held("POST /action HTTP/1.1\r\n" + client.HostLine() + "Content-Le");
    auto halfBody = held("POST /action HTTP/1.1\r\n" + client.HostLine() + "Content-Length: 100\r\n\r\n{\"cmd\"");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(client.IsAlive(kHangGuardSeconds));
    EXPECT_EQ(Value("ClosePopup"), "");
    // Answered while the held ones still wait for their deadline, not after it.
    for (auto* waiting : {&silent, &halfHeaders, &halfBody}) {
        EXPECT_EQ(waiting->wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "held up by a held one";
    }
    // The listener gives up on them at its deadline.
    for (auto* waiting : {&silent, &halfHeaders, &halfBody}) {
        EXPECT_LT(waiting->get(), kHangGuardSeconds) << "closed by the hang guard, not the deadline";
    }
    EXPECT_TRUE(client.IsAlive());
}

TEST_F(AgentTest, AFailedStepAnswersItsMessageAndTheNextJobRuns) {
    Node::Create("agentBare");
    const std::string id = Find("name", "agentBare");
    const Json failed = Ask("GetElementText", {{"elementId", id}});
    EXPECT_EQ(failed["status"], "13");
    EXPECT_THAT(failed["value"].get<std::string>(), HasSubstr("has no text"));
    const Json gone = Ask("GetElementText", {{"elementId", "12345678"}});
    EXPECT_EQ(gone["status"], "13");
    EXPECT_EQ(gone["value"], "No element has the id 12345678");
    EXPECT_EQ(Value("GetElementAttribute", {{"elementId", id}, {"attribute", "name"}}), "Transform");
}

TEST_F(AgentTest, ALongClickHoldsTheQueueUntilItsRelease) {
    auto& log = Node::Create("agentPad").Add<PointerLog>();
    const std::string id = Find("name", "agentPad");
    const double start = Time::Now();
    auto held = std::async(std::launch::async, [&] {
        return client.Action("TouchLongClickElement", {{"elementId", id}, {"x", 10}, {"y", 1100}, {"duration", 0.5}});
    });
    ASSERT_TRUE(game.WaitUntil([&] { return Agent().PendingJobs() == 1; }, 5));
    auto behind = std::async(std::launch::async, [&] { return client.Action("ClosePopup"); });
    auto alive = std::async(std::launch::async, [&] { return client.IsAlive(); });
    game.Step(10);
    EXPECT_EQ(alive.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
        << "requests are answered one at a time";
    ASSERT_THAT(log.events, testing::SizeIs(1));
    EXPECT_EQ(log.events[0].kind, engine::PointerEvent::Kind::Down);
    EXPECT_EQ(log.events[0].position, Vec2(10, 36)) << "the driver counts y from the top";
    EXPECT_EQ(behind.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    const Json reply = WhileStepping([&] { return held.get(); });
    EXPECT_GE(Time::Now() - start, 0.5);
    EXPECT_EQ(reply["status"], "0");
    ASSERT_THAT(log.events, testing::SizeIs(2));
    EXPECT_EQ(log.events[1].kind, engine::PointerEvent::Kind::Up);
    EXPECT_EQ(WhileStepping([&] { return behind.get(); })["status"], "0");
    EXPECT_TRUE(WhileStepping([&] { return alive.get(); }));

    for (const auto& [action, kind] : {std::pair{"TouchDownElement", engine::PointerEvent::Kind::Down},
                                       {"TouchMoveElement", engine::PointerEvent::Kind::Navigate},
                                       {"TouchUpElement", engine::PointerEvent::Kind::Up},
                                       {"ClickElement", engine::PointerEvent::Kind::Click}}) {
        Value(action, {{"elementId", id}, {"x", "5"}, {"y", "6"}});
        EXPECT_EQ(log.events.back().kind, kind) << action;
        EXPECT_EQ(log.events.back().position, Vec2(5, 1130)) << action;
    }
}

TEST_F(AgentTest, RequestsSentInTimeWaitBehindALongClickForAsLongAsItTakes) {
    Node::Create("agentPad").Add<PointerLog>();
    const std::string id = Find("name", "agentPad");
    auto held = std::async(std::launch::async, [&] {
        return client.Action("TouchLongClickElement", {{"elementId", id}, {"duration", 1}});
    });
    ASSERT_TRUE(game.WaitUntil([&] { return Agent().PendingJobs() == 1; }, 5));
    // More of them than the listener has readers, each sent whole at once, and held past the 5 s deadline.
    std::vector<std::future<bool>> behind;
    for (int client = 0; client < 6; ++client) {
        behind.push_back(std::async(std::launch::async, [this] { return this->client.IsAlive(); }));
    }
    std::this_thread::sleep_for(std::chrono::seconds(6));
    EXPECT_EQ(WhileStepping([&] { return held.get(); })["status"], "0");
    for (auto& alive : behind) EXPECT_TRUE(alive.get()) << "dropped, although it was sent in time";
}

TEST_F(AgentTest, StoppingAnswersTheRequestInFlight) {
    auto waiting = std::async(std::launch::async, [&] { return client.Action("ClosePopup"); });
    ASSERT_TRUE(VirtualDisplay::Eventually([&] { return Agent().PendingJobs() == 1; }, 5));
    Agent().SetEnabled(false);
    // A hang guard: the stop answers it at once, and this is far past that on any machine.
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "the request hangs";
    const Json reply = waiting.get();
    EXPECT_EQ(reply["status"], "13");
    EXPECT_FALSE(client.Accepts());
    Agent().SetEnabled(false);
    EXPECT_EQ(game.Logged("Server: Stopped Qorx Server"), 1);

    Agent().SetEnabled(true);
    EXPECT_TRUE(client.IsAlive());
    EXPECT_EQ(game.Logged("Server: Started Qorx Server"), 2);
}

}  // namespace
