// The test agent's requests, as its HTTP listener hands them over: the first byte picks the path, the rest is the
// body. Every request gets exactly one reply while the game runs on, and none logs an exception or an assertion.
#include <fmt/format.h>

#include <chrono>
#include <future>

#include "Fuzzing.h"
#include "automation/transport/Server.h"
#include "support/AgentClient.h"

namespace {

Qorx::Server& Agent() {
    return World::Get().FindNode(Qorx::Server::kHostName)->Get<Qorx::Server>();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartForFuzzing(Boot::FirstScreen, fmt::format("127.0.0.1:{}", AgentClient::FreePort()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A long-press or a scene change may keep a job running this long.
    constexpr int kMostFrames = 1200;
    if (size == 0 || World::Get().IsQuitRequested()) return 0;
    const std::string target = data[0] % 8 == 0 ? "/alive" : data[0] % 8 == 1 ? "/other" : "/action";
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);

    auto reply = std::async(std::launch::async, [&] { return Agent().AcceptContext(target, body); });
    int frames = 0;
    while (reply.wait_for(std::chrono::microseconds(200)) != std::future_status::ready) {
        if (Agent().PendingJobs() == 0) continue;
        Require(++frames <= kMostFrames, "a request was never answered");
        World::Get().Step(Game::kStep);
    }
    Require(!reply.get().empty(), "an empty reply");
    return 0;
}
