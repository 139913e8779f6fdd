// The map of a player who has come some way, with the agent listening on the loopback interface, and a driver that
// talks to it while the game runs.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <future>

#include "automation/transport/Server.h"
#include "engine/canvas/PointerListener.h"
#include "support/AgentClient.h"
#include "support/MapGame.h"

using Json = nlohmann::ordered_json;

// Takes every pointer event that reaches its node.
class PointerLog : public Component, public engine::PointerListener {
public:
    std::vector<engine::PointerEvent> events;
    bool OnPointer(const engine::PointerEvent& event) override {
        events.push_back(event);
        return true;
    }
};

class AgentTest : public testing::Test {
protected:
    AgentTest()
        : port(AgentClient::FreePort()),
          client(port),
          game({.cleared = 3}, {.deviceJson = kNoAdsDevice, .automation = fmt::format("127.0.0.1:{}", port)}) {}

    Qorx::Server& Agent() const { return World::Get().FindNode(Qorx::Server::kHostName)->Get<Qorx::Server>(); }

    // Runs the call on another thread, and steps the game a frame at a time until it has returned.
    template <class Call>
    auto WhileStepping(Call call) {
        auto result = std::async(std::launch::async, call);
        constexpr int kMostFrames = 3000;
        frames = 0;
        // A frame's worth of real time for the request thread to queue its job, or write its reply.
        const auto isDone = [&] { return result.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready; };
        while (!isDone() && frames < kMostFrames) {
            if (Agent().PendingJobs() == 0) continue;
            game.Step();
            ++frames;
        }
        return result.get();
    }
    Json Ask(const std::string& action, const Json& params = Json::object()) {
        return WhileStepping([&] { return client.Action(action, params); });
    }
    std::string Value(const std::string& action, const Json& params = Json::object()) {
        const Json reply = Ask(action, params);
        EXPECT_EQ(reply["status"], "0") << action << ": " << reply.dump();
        return reply["value"].is_string() ? reply["value"].get<std::string>() : reply["value"].dump();
    }
    std::string Find(const std::string& strategy, const std::string& selector) {
        const Json reply = Ask("FindElement", {{"strategy", strategy}, {"selector", selector}});
        EXPECT_EQ(reply["status"], "0") << selector << ": " << reply.dump();
        return reply["value"]["ELEMENT"].is_string() ? reply["value"]["ELEMENT"].get<std::string>() : "";
    }

    int port;
    AgentClient client;
    MapGame game;
    int frames = 0;
};
