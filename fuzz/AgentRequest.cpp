// The test agent's requests, as its HTTP listener hands them over: the first byte picks the path, the rest is the
// body, up to the listener's limit. Every request gets exactly one reply while the game runs on, and none logs an
// exception or an assertion. The agent's reader of bodies reads what the JSON library reads, when it reads at all.
#include <fmt/format.h>

#include <chrono>
#include <future>

#include "Fuzzing.h"
#include "automation/transport/RequestReader.h"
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
    // Against the library's sorted objects, whose reading costs no search for every key, and only for bodies of the
    // size that finds faults of syntax, so that the large inputs keep their pace.
    constexpr std::size_t kMostCompared = 64 << 10;
    nlohmann::ordered_json read;
    if (body.size() <= kMostCompared && Qorx::RequestReader::Read(body, read) == Qorx::RequestReader::Outcome::Read) {
        Require(nlohmann::json(read) == nlohmann::json::parse(body), "the reader of bodies read something else");
    }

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
