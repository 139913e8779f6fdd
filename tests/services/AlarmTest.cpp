/*
 * Checks how alarms get their ids, how their list is stored in the settings and when the desktop
 * notifications show them. Register and Unregister work by key, while the stored list and the
 * notification table go by a small id, so the tests compare both sides. The clock is simulated,
 * with local time one hour ahead of UTC.
 */
#include "services/alarms/Alarm.h"

#include "ServicesGame.h"
#include "device/desktop/DesktopNotifications.h"

namespace {

using Tarnwell::Alarm;

// The cast to a reference throws if the device has no desktop notifications. The table is returned
// by reference, so each call sees its present state.
const auto& Scheduled() {
    return dynamic_cast<device::DesktopNotifications&>(*device::Device::Get().notifications).Table();
}

void Register(const std::string& key, double hours = 2) {
    Alarm::Register(key, key, "text", hours, true);
}

TEST(Alarm, GivesTheSmallestFreeIdAndStoresTheListInOrder) {
    Game game({.boot = Boot::EngineOnly});
    // The second C replaces the first and keeps id 2. Removing B frees id 1, which D then takes;
    // the late A lies in the past and changes nothing.
    for (const char* key : {"A", "B", "C", "C"}) Register(key);
    Alarm::Unregister("B");
    Alarm::Register("D", "é\"", "🦆", Clock::Now().AddHours(1), true);
    Alarm::Register("A", "too", "late", Clock::Now().AddMinutes(-1), true);

    EXPECT_EQ(Settings().GetString("Alarm"),
              R"([{"index":0,"title":"A","msg":"text","date":"2026-03-04T13:00:00Z"},)"
              R"({"index":1,"title":"\u00E9\"","msg":"\uD83E\uDD86","date":"2026-03-04T12:00:00Z"},)"
              R"({"index":2,"title":"C","msg":"text","date":"2026-03-04T13:00:00Z"}])");
    EXPECT_EQ(Settings().GetInt("TW_ALARM_D"), 1);
    EXPECT_EQ(Scheduled().size(), 3u);
    EXPECT_EQ((Scheduled().at(0).dueUtc - Clock::UtcNow()).milliseconds, 7'200'000);
}

TEST(Alarm, AKeyFromBeforeAClearDoesNotCancelAnothersNotification) {
    Game game({.boot = Boot::EngineOnly, .prepare = [](auto& settings) { settings.SetString("Alarm", "[{broken"); }});
    EXPECT_EQ(Alarm::AlarmCount(), 0);
    Register("old");
    Alarm::AllUnregister();
    EXPECT_EQ(Settings().GetString("Alarm"), "[]");
    EXPECT_THAT(Scheduled(), IsEmpty());
    Register("new");
    // "old" last held id 0, which now belongs to "new"; registering it again must not cancel that
    // one, so two remain.
    Register("old");
    EXPECT_EQ(Scheduled().size(), 2u);
}

TEST(Alarm, SurvivesARestartAndShowsOnceWhenDue) {
    const TempDir data;
    RunApart([&] {
        Game game({.boot = Boot::EngineOnly, .dataDir = data.Path()});
        Register("Ducklings");
        // Ends the run without an orderly close, so the alarm must already be on disk.
        Crash();
    });
    // Starts two seconds before the alarm, as 13:00 UTC is 14:00 here.
    Game game({.boot = Boot::EngineOnly, .dataDir = data.Path(), .now = {2026, 3, 4, 13, 59, 58}});
    Alarm::Register("later", "later", "⏰ Pop! 🎁", 1.0, true);
    EXPECT_THAT(Settings().GetString("Alarm"),
                testing::StartsWith(
                    R"([{"index":0,"title":"Ducklings","msg":"text","date":"2026-03-04T13:00:00Z"},{"index":1,)"));
    game.Wait(1);
    EXPECT_FALSE(game.Shows("Notification"));
    game.Wait(2);
    EXPECT_EQ(game.Text("Notification/title"), "Ducklings");
    game.Wait(5);
    EXPECT_FALSE(game.Shows("Notification"));
    EXPECT_EQ(Scheduled().size(), 1u);

    game.SkipTime(TimeSpan::FromHours(1));
    game.Step();
    // The emoji are dropped for display, along with the blanks round them.
    EXPECT_EQ(game.Text("Notification/message"), "Pop!");
}

}  // namespace
