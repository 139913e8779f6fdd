// The monkey over the whole game. Without settings it plays a short while on a few seeds; ./run soak sets
// LUMORA_SOAK_FRAMES and LUMORA_SOAK_SEED for the long run, which it spreads over processes.
#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "soak/Monkey.h"

namespace {

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stol(value) : fallback;
}

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, LeavesEveryScreenAndKeepsTheGameSound) {
    constexpr long kShortRun = 20000;
    const long frames = FromEnvironment("LUMORA_SOAK_FRAMES", kShortRun);
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("LUMORA_SOAK_SEED", GetParam()));

    Game game({.seed = seed});
    Monkey monkey(game, seed);
    monkey.Play(frames);
    fmt::print("seed {}: {} frames, {} inputs, {} levels entered{}\n", seed, monkey.Frames(), monkey.Inputs(),
               monkey.LevelsEntered(), World::Get().IsQuitRequested() ? ", then quit" : "");
    fmt::print("last screen: {}; last tap: {}\n", monkey.Screen(), monkey.LastInput());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3));

}  // namespace
