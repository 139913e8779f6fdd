// Every level can be cleared: the optimised bot plays each one, MASTER's and tamskA's, until it clears it.
#include <gmock/gmock.h>

#include <fstream>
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

// The casual player is a shorthand for its two settings, and the table and the summary say who played.
TEST(Bot, NamesThePlayerThatPlayed) {
    const std::filesystem::path bot = OptimisedBot();
    ASSERT_TRUE(std::filesystem::exists(bot)) << bot << " is missing; ./run test builds it";
    struct Case {
        const char* options;
        const char* player;
        const char* description;
    };
    const Case cases[] = {
        {"", "bot", "Player: bot (aims within 1 degree, forecasts drops)"},
        {"--player casual", "casual", "Player: casual (aims within 2.5 degrees, judges a shot by what it pops)"},
        {"--aim-error 2.5 --no-drop-forecast", "casual", "Player: casual"},
        {"--player casual --aim-error 4", "aim error 4, no drop forecast",
         "Player: aims within 4 degrees, judges a shot by what it pops"},
    };
    for (const Case& c : cases) {
        const TempDir out;
        const ShellResult run = RunShell(Argument(bot) + " --levels 1 --sets MASTER --plays 2 --jobs 2 --no-pictures " +
                                         c.options + " --out" + Argument(out.Path()) + " 2>&1");
        EXPECT_TRUE(run.succeeded) << c.options << "\n" << run.output;
        EXPECT_THAT(run.output, testing::HasSubstr(c.description)) << c.options;
        std::ifstream table(out.Path() / "levels.tsv");
        std::string header;
        std::string row;
        std::getline(table, header);
        std::getline(table, row);
        EXPECT_THAT(header, testing::EndsWith("\tplayer")) << c.options;
        EXPECT_THAT(row, testing::EndsWith("\t" + std::string(c.player))) << c.options;
    }
}

}  // namespace
