// What every fuzz target shares: the game started once, headless, as far as the target needs, and a log on which a
// caught exception or a failed assertion ends the run as a crash does, so that the fuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "support/Game.h"

// With an address, the test agent listens there.
inline void StartForFuzzing(Boot boot, std::optional<std::string> automation = {}) {
    static Game* game = [&] {
        auto* started = new Game({.boot = boot, .automation = automation});
        started->runFrame = [] { World::Get().Step(Game::kStep); };
        return started;
    }();
    (void)game;
    Log::SetEchoThreshold(engine::Severity::Exception);
    Log::SetListener([](engine::Severity severity, std::string_view entry) {
        if (severity < engine::Severity::Exception) return;
        std::fprintf(stderr, "Logged: %.*s\n", static_cast<int>(entry.size()), entry.data());
        std::abort();
    });
}

// Fails as a crash does, with the reason.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}
