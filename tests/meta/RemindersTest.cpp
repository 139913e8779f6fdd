// The device's file of scheduled notifications, which each pass of the reminders replaces: at a pause and at a quit.
// Every write of it is synced, so a pass writes it once, whole, with all that the pass scheduled.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "meta/Reminders.h"
#include "support/FolderWatch.h"
#include "support/MapGame.h"
#include "support/RunningProgram.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "notifications.json";

nlohmann::json StoredTable(const fs::path& dataDir) {
    return nlohmann::json::parse(engine::ReadFile(dataDir / kFile).value_or(""), nullptr, false);
}

// The second pause also cancels all that the first scheduled.
TEST(Reminders, EachPauseWritesTheDevicesFileOnceWithAllThatItScheduled) {
    const auto prepare = [](engine::SettingsStore& store) {
        store.SetString("REWARD_TIME", "2026/03/04 09:30:00");
        store.SetString("SPIN_REWARD_TIME", "2026/03/04 23:00:00");
    };
    MapGame game({.cleared = 40}, {.prepare = prepare, .now = {2026, 3, 4, 18}});
    const auto& device = dynamic_cast<device::DesktopNotifications&>(*device::Device::Get().notifications);
    FolderWatch watch(game.DataDir());
    for (int pause = 1; pause <= 2; ++pause) {
        game.Pause();
        EXPECT_EQ(watch.TakeReplacements(kFile), 1) << "pause " << pause;
        ASSERT_EQ(device.Table().size(), 35u) << "pause " << pause;
        const nlohmann::json stored = StoredTable(game.DataDir());
        ASSERT_TRUE(stored.is_array()) << "pause " << pause;
        ASSERT_EQ(stored.size(), device.Table().size()) << "pause " << pause;
        auto row = stored.begin();
        for (const auto& [id, scheduled] : device.Table()) {
            EXPECT_EQ((*row)["id"], id);
            EXPECT_EQ((*row)["dueUtc"], scheduled.dueUtc.Format("yyyy-MM-dd HH:mm:ss")) << "id " << id;
            EXPECT_EQ((*row)["message"], scheduled.message) << "id " << id;
            ++row;
        }
        game.Resume();
        game.Step();
    }
    EXPECT_EQ(watch.TakeReplacements(kFile), 0);
}

// SIGTERM quits as closing the window does. The second quit also cancels the first one's 31 reminders, and wrote the
// file 62 times.
TEST(Reminders, AQuitWritesTheDevicesFileOnceWithTheMonthsDailyReminders) {
    std::optional<FolderWatch> watch;
    const auto quitOnce = [&](const fs::path& before) {
        auto program = std::make_unique<RunningProgram>(std::vector<std::string>{}, [&](const fs::path& data) {
            if (!before.empty()) {
                for (const char* kept : {"settings.db", kFile}) fs::copy_file(before / kept, data / kept);
            }
            watch.emplace(data);
        });
        // The levels are read, so the quit has reminders to schedule.
        const bool isLoaded = VirtualDisplay::Eventually(
            [&] { return program->Output().find("MASTER Binary Loading done") != std::string::npos; });
        EXPECT_TRUE(isLoaded) << program->Output();
        EXPECT_EQ(watch->TakeReplacements(kFile), 0);
        EXPECT_EQ(program->Stop(), 0);
        return program;
    };

    const std::unique_ptr<RunningProgram> first = quitOnce({});
    EXPECT_EQ(watch->TakeReplacements(kFile), 1) << "at the first quit";
    const nlohmann::json firstTable = StoredTable(first->DataDir());
    const std::unique_ptr<RunningProgram> second = quitOnce(first->DataDir());
    EXPECT_EQ(watch->TakeReplacements(kFile), 1) << "at the second quit";
    const nlohmann::json secondTable = StoredTable(second->DataDir());

    // Both started at noon: from today's 19:00 on, one a day for a month.
    for (const nlohmann::json& table : {firstTable, secondTable}) {
        ASSERT_TRUE(table.is_array()) << table;
        ASSERT_EQ(table.size(), 31u);
        const auto firstDue = DateTime::Parse(table[0]["dueUtc"].get<std::string>()).value();
        for (int day = 0; day < 31; ++day) {
            EXPECT_EQ(table[day]["id"], day);
            EXPECT_EQ(table[day]["title"], "Lumora");
            EXPECT_EQ(table[day]["dueUtc"], firstDue.AddDays(day).Format("yyyy-MM-dd HH:mm:ss")) << day;
            EXPECT_FALSE(table[day]["message"].get<std::string>().empty()) << day;
        }
    }
    for (int day = 0; day < 31; ++day) EXPECT_EQ(secondTable[day]["dueUtc"], firstTable[day]["dueUtc"]) << day;
}

}  // namespace
