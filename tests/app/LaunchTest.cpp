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
    // Runs the real program without a display, and expects one line and that exit code.
    void ExpectRefusal(const std::string& options, int exitCode, const std::string& message) {
        const std::string output = dir / "output.txt";
        const std::string command = fmt::format(
            "cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' "
            "'{1}/lumora' {2} >'{3}' 2>&1",
            dir.Path().string(), BuildInfo::kBuildDir, options, output);
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), exitCode) << options;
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

}  // namespace
