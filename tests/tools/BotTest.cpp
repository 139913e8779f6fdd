// Every level can be cleared: the optimised bot plays each one, MASTER's and tamskA's, until it clears it.
#include <gmock/gmock.h>

#include <thread>

#include "app/BuildInfo.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

// A level that the bot cannot clear in this many seeded tries is taken to be unclearable.
constexpr int kTries = 12;

// The sanitizers slow the game down too much for all levels, so this build runs the optimised one beside it.
std::filesystem::path OptimisedBot() {
    const std::filesystem::path build(BuildInfo::kBuildDir);
#ifdef NDEBUG
    return build / "tools/bot";
#else
    return build.parent_path() / "release/tools/bot";
#endif
}

TEST(Bot, ClearsEveryLevelOnce) {
    const std::filesystem::path bot = OptimisedBot();
    ASSERT_TRUE(std::filesystem::exists(bot)) << bot << " is missing; ./run test builds it";
    const TempDir out;
    const int jobs = std::max(2, static_cast<int>(std::thread::hardware_concurrency()) / 2);
    const ShellResult run = RunShell(Argument(bot) + " --check " + std::to_string(kTries) + " --jobs " +
                                     std::to_string(jobs) + " --no-pictures --out" + Argument(out.Path()) + " 2>&1");
    EXPECT_TRUE(run.succeeded) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("levels checked; the bot cleared every one"));
}

}  // namespace
