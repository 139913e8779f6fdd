#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/BuildInfo.h"
#include "engine/storage/Files.h"
#include "support/Game.h"
#include "support/RunningProgram.h"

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
    for (const char* option :
         {"--nonsense", "--size 640", "--size 0x0", "--seed x", "--now 2026-02-30", "--assets /nowhere",
          "--automation 80", "--automation :14813", "--automation [::1]", "--automation [::1]:0",
          "--automation 127.0.0.1:65536", "--automation [::1:14813", "--automation ::1]:14813", "--automation []:14813",
          "--automation [localhost]:14813", "--automation 127.0.0.1:14813:1"}) {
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

// The help and the version are all that those options do, so one that cannot be written ends with a failure.
TEST_F(LaunchTest, AnAnswerThatCannotBeWrittenIsNoSuccess) {
    for (const char* option : {"--help", "--version"}) {
        EXPECT_EQ(Run(option, ">/dev/null 2>&1"), 0) << option;
        const std::string errors = dir / "errors.txt";
        EXPECT_EQ(Run(option, fmt::format(">/dev/full 2>'{}'", errors)), 1) << option;
        EXPECT_THAT(*engine::ReadFile(errors), HasSubstr("cannot write to standard output")) << option;
        EXPECT_EQ(Run(option, ">/dev/full 2>/dev/full"), 1) << option;
    }
}

// Links planted in the data folder under the names of the log, of the last run's log and of the lock. The program
// runs and logs, and leaves what they point to alone.
TEST_F(LaunchTest, TheLogAndTheLockFollowNoLink) {
    namespace fs = std::filesystem;
    const TempDir elsewhere;
    const fs::path precious = elsewhere / "precious", unmade = elsewhere / "unmade";
    const std::string bytes = "the player's 15";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
    } plantings[] = {
        {"a link as the log, and a folder where the last run's log goes",
         [&](const fs::path& data) {
             fs::create_symlink(precious, data / "lumora.log");
             fs::create_directories(data / "lumora.log.1" / "inside");
         }},
        {"a hard link as the log, and a folder where the last run's log goes",
         [&](const fs::path& data) {
             fs::create_hard_link(precious, data / "lumora.log");
             fs::create_directories(data / "lumora.log.1" / "inside");
         }},
        {"a link as the log", [&](const fs::path& data) { fs::create_symlink(precious, data / "lumora.log"); }},
        {"a link as the last run's log",
         [&](const fs::path& data) {
             ASSERT_TRUE(engine::WriteFile(data / "lumora.log", "[info] the last run\n"));
             fs::create_symlink(precious, data / "lumora.log.1");
         }},
    };
    for (const auto& [name, plant] : plantings) {
        ASSERT_TRUE(engine::WriteFile(precious, bytes));
        RunningProgram program({}, [&](const fs::path& data) {
            plant(data);
            fs::create_symlink(unmade, data / "lumora.lock");
        });
        EXPECT_TRUE(VirtualDisplay::Eventually([&] {
            return program.LogFile().find("Initialize Debugger") != std::string::npos;
        })) << name
            << ":\n"
            << program.Output();
        EXPECT_EQ(program.Stop(), 0) << name;
        EXPECT_EQ(engine::ReadFile(precious), bytes) << name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(unmade))) << name;
        for (const char* own : {"lumora.log", "lumora.lock"}) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(program.DataDir() / own))) << name << ": " << own;
        }
        EXPECT_THAT(program.LogFile(), HasSubstr("Initialize Debugger")) << name;
    }
}

}  // namespace
