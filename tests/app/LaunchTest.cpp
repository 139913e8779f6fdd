#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/BuildInfo.h"
#include "engine/storage/Files.h"
#include "support/Game.h"

namespace {

using testing::HasSubstr;

class LaunchTest : public testing::Test {
protected:
    // Runs the real program without a display, its outputs sent where `redirection` says, and gives its exit code: 128
    // and the signal's number when a signal ended it.
    int Run(const std::string& options, const std::string& redirection) {
        const std::string command = fmt::format(
            "cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' "
            "'{1}/lumora' {2} {3}",
            dir.Path().string(), BuildInfo::kBuildDir, options, redirection);
        return WEXITSTATUS(std::system(command.c_str()));
    }

    // Expects one line and that exit code.
    void ExpectRefusal(const std::string& options, int exitCode, const std::string& message) {
        const std::string output = dir / "output.txt";
        EXPECT_EQ(Run(options, fmt::format(">'{}' 2>&1", output)), exitCode) << options;
        EXPECT_THAT(text::Split(text::Trim(*engine::ReadFile(output)), '\n'), testing::ElementsAre(HasSubstr(message)))
            << options;
    }

    TempDir dir;
    std::filesystem::path dataDir = dir / "lumora";
};

TEST_F(LaunchTest, ABadOptionGivesOneLine) {
    for (const char* option : {"--nonsense", "--size 640", "--size 0x0", "--seed x", "--now 2026-02-30",
                               "--assets /nowhere", "--automation 80"}) {
        ExpectRefusal(option, 2, text::Split(option, ' ').front());
    }
    ExpectRefusal("--version", 0, "Lumora 1.");
}

TEST_F(LaunchTest, AnUnusableDeviceGivesOneLineAndKeepsTheFiles) {
    ExpectRefusal("--automation", 1, "no display");
    ExpectRefusal("--data-dir /proc/lumora", 1, "Cannot write to the data folder");
    for (const char* json : {"{\"settings\": secret", "[]", "{\"online\": 1}", "{\"contry\": \"DE\"}"}) {
        ASSERT_TRUE(engine::WriteFile(dataDir / "device.json", json));
        ExpectRefusal("", 1, "device.json");
        EXPECT_EQ(engine::ReadFile(dataDir / "device.json"), json);
    }
    const std::string huge = "{\"country\": \"" + std::string(1 << 20, 'D') + "\"}";
    ASSERT_TRUE(engine::WriteFile(dataDir / "device.json", huge));
    ExpectRefusal("", 1, "device.json is larger than 1 MB");
    EXPECT_EQ(engine::ReadFile(dataDir / "device.json"), huge);
    const Game first({.boot = Boot::EngineOnly, .dataDir = dataDir, .deviceJson = "{}"});
    ExpectRefusal("", 1, "already running");
}

// The line of a refusal may not reach anybody; the status still does, and the program does not abort.
TEST_F(LaunchTest, ARefusalThatCannotBeWrittenEndsWithTheSameStatus) {
    std::filesystem::create_directories(dataDir / "settings.db");
    const struct {
        const char* options;
        int exitCode;
        const char* message;
    } refusals[] = {{"", 1, "Cannot open"}, {"--nonsense", 2, "--nonsense"}};
    for (const auto& [options, exitCode, message] : refusals) {
        ExpectRefusal(options, exitCode, message);
        for (const char* errorOutput : {"/dev/full", "/dev/null"}) {
            EXPECT_EQ(Run(options, fmt::format(">/dev/null 2>{}", errorOutput)), exitCode)
                << options << " 2>" << errorOutput;
        }
    }
}

}  // namespace
