// A real HTTP server on the loopback interface. Add the routes, then call Start().
#pragma once

#include <httplib.h>

#include <thread>

#include "support/Game.h"

class LoopbackServer : public httplib::Server {
public:
    LoopbackServer() : port(bind_to_any_port("127.0.0.1")) {}

    ~LoopbackServer() override {
        stop();
        if (thread.joinable()) thread.join();
    }

    void Serve(const std::string& path, const std::string& body) {
        Get(path, [body](const httplib::Request&, httplib::Response& reply) { reply.set_content(body, "text/plain"); });
    }

    void Start() {
        thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    std::string Url(const std::string& path = {}) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    int port;
    std::thread thread;
};

// Waits for other threads and processes, which need real time. The game's time stands still meanwhile, so its timers
// do not depend on how busy the machine is.
[[nodiscard]] inline bool Eventually(Game& game, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    Time::SetScale(0);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.Step();
    }
    Time::SetScale(1);
    return condition();
}
