/*
 * Checks what Profile keeps between runs and what it derives from that: ids, install date,
 * version, switches, session times and frame rate. Most tests start an engine-only game, plant raw
 * values in the settings, call Profile, and then compare its answers or the stored values. Profile
 * works through static functions, so planted values have to be in place before the call that reads
 * them. Local time in these games is one hour ahead of UTC, which several dates rely on.
 */
#include <gmock/gmock.h>

#include "core/native/NativeInterface.h"
#include "data/profile/Profile.h"
#include "services/diagnostics/Debugger.h"
#include "support/Game.h"

namespace {

using Tarnwell::Profile;

// Waiting advances in whole frames, so measured times may be off by a few of them.
constexpr float kAFewFrames = 0.1f;

TEST(Profile, IdsAndTheInstallSurviveARestart) {
    const TempDir dir;
    // The first run ends in a crash, without an orderly shutdown. What the second run finds must
    // therefore have reached the shared directory already.
    RunApart([&] {
        Game game({.boot = Boot::EngineOnly, .dataDir = dir.Path(), .now = {2026, 3, 5, 0, 30, 0}});
        Profile::Init();
        EXPECT_FALSE(Profile::IsVersionChanged());
        EXPECT_THAT(Profile::UUID(), testing::MatchesRegex("[0-9a-f-]{36}_GUID"));
        Settings().SetString("first id", Profile::UUID());
        Profile::InstallTime();
        Profile::SetLastStageName("split/3@lumora");
        Crash();
    });

    Game game({.boot = Boot::EngineOnly, .dataDir = dir.Path(), .now = {2026, 3, 7, 1, 0, 0}});
    EXPECT_EQ(Profile::UUID(), Settings().GetString("first id"));
    // The time is stored in UTC and escaped for a URL: half past midnight local time on the 5th is
    // 23:30 on the 4th, with + for spaces and %3a for colons.
    EXPECT_EQ(Settings().GetString("InstallTime"), "2026-03-04+23%3a30%3a00+GMT");
    EXPECT_EQ(Profile::InstallTime(), DateTime(2026, 3, 4, 23, 30, 0));
    // Days are counted by UTC dates, from the 4th to the 7th. Elapsed time, 48.5 hours, would give
    // 2, and so would the local dates.
    EXPECT_EQ(Profile::DaysAfterInstall(), 3);
    EXPECT_EQ(Settings().GetString("InstallVersion"), Tarnwell::NativeInterface::GetBundleVersion());
    EXPECT_EQ(Profile::LastStageName(), "split/3@lumora");
    EXPECT_EQ(Settings().GetString("FirebaseAnalytics.LastStage"), "split/3@lumora");
}

TEST(Profile, AnInstallTimeInAnotherFormBecomesNow) {
    Game game({.boot = Boot::EngineOnly});
    Settings().SetString("InstallTime", "2020/01/01+10:00:00+GMT");
    // The logged text has spaces where the stored one has plus signs, so it was unescaped before
    // parsing; the slashes in the date are what makes it fail.
    game.ExpectLog("Profile.InstallTime parse Error : 2020/01/01 10:00:00 GMT");
    EXPECT_EQ(Profile::InstallTime(), Clock::UtcNow());
}

TEST(Profile, WritesStoredTextIntoTheLogEscaped) {
    Game game({.boot = Boot::EngineOnly});
    // Two bytes that are not UTF-8 and a line break: written raw, the break would start a new line
    // that looks like a log entry of its own.
    Settings().SetString("InstallTime", "\xff\xfe\n[error] forged");
    game.ExpectLog("Profile.InstallTime parse Error : \\xff\\xfe\\n[error] forged");
    EXPECT_EQ(Profile::InstallTime(), Clock::UtcNow());
    // The last byte begins a two-byte character that never ends, so it too must appear escaped.
    Settings().SetString("CurrentVersion", "0.9\xc3");
    Profile::CheckCurrentVersion();
    EXPECT_EQ(game.Logged("Profile.OnAppVersionChanged 0.9\\xc3 => "), 1);
}

// Records each version change it is told about as "old>new".
struct UpdateListener : Component {
    void OnAppVersionChanged(const Value& versions) {
        heard.push_back(versions[0].As<std::string>() + ">" + versions[1].As<std::string>());
    }
    void Describe(ClassTable& table) const override {
        // The announcement reaches components by method name, and this entry is what connects the
        // name to the function.
        table.Method("OnAppVersionChanged", &UpdateListener::OnAppVersionChanged);
    }

    std::vector<std::string> heard;
};

TEST(Profile, AnUpdateIsAnnouncedOnce) {
    Game game({.boot = Boot::EngineOnly});
    Settings().SetString("CurrentVersion", "0.9");
    const auto& listener = Node::Create("listener").Add<UpdateListener>();
    Profile::CheckCurrentVersion();
    // The first call has stored the new version, so this one finds no difference and stays silent,
    // while IsVersionChanged still reports the update.
    Profile::CheckCurrentVersion();
    EXPECT_TRUE(Profile::IsVersionChanged());
    EXPECT_THAT(listener.heard, testing::ElementsAre("0.9>" + Tarnwell::NativeInterface::GetBundleVersion()));
}

TEST(Profile, TheUserLevelDrivesTheSwitches) {
    Game game({.boot = Boot::EngineOnly});
    Settings().SetInt("Profile.userLv", -3);
    // A negative stored level is not used; the default, 1024, takes its place.
    EXPECT_EQ(Profile::UserLv(), 1024);

    // The sum sets four single bits: 30, 29, 14 and 9.
    Profile::SetUserLv(1073741824 + 536870912 + 16384 + 512);
    EXPECT_EQ(Profile::ToString(),
              "SU(True) LL(True) LR(False) EC(False) AT(False) DI(False) DA(False) EI(False) IW(True) FQ(0.5)");
    EXPECT_TRUE(Debugger::EnableLocalLog());
    EXPECT_FALSE(game.Shows("AppiumServer"));
}

TEST(Profile, ASwitchForOneRunIsNotStored) {
    Game game({.boot = Boot::EngineOnly});
    // The level is read and written back while the run-only switch is on. Neither step may carry
    // that switch into the settings, so the stored value is 1024 plus the cheat bit alone.
    Profile::AddSwitchesForThisRun(Profile::AD_TEST);
    Profile::SetUserLv(Profile::UserLv() | Profile::ENABLE_CHEAT);
    EXPECT_TRUE(Profile::IsAdTest());
    EXPECT_TRUE(game.Shows("AppiumServer"));
    EXPECT_EQ(Settings().GetInt("Profile.userLv"), 1024 + Profile::ENABLE_CHEAT);
}

TEST(Profile, EachStoreOfTheTotalAddsOnlyTheTimeSinceTheLast) {
    Game game({.boot = Boot::EngineOnly});
    Settings().SetFloat("AccumSessionTime", 100);
    Profile::Init();
    for (int pause = 0; pause < 3; ++pause) {
        game.Wait(2);
        // Each pass reads the total and stores it again. Adding the whole session every time would
        // give 102, 106 and 112; adding only the two seconds since the last store ends at 106.
        Profile::SetAccumSessionTime(Profile::AccumSessionTime());
    }
    EXPECT_NEAR(Settings().GetFloat("AccumSessionTime"), 106, kAFewFrames);
}

TEST(Profile, TheDailyFiguresStartAgainAtUtcMidnight) {
    // Local 00:59:50 on the 5th is 23:59:50 UTC on the 4th. The stored date is therefore still
    // today, and its 50 seconds carry over: four seconds later the figure is 54.
    Game game({.boot = Boot::EngineOnly, .now = {2026, 3, 5, 0, 59, 50}});
    Settings().SetString("DailySessionDate", "2026-03-04");
    Settings().SetFloat("DailySessionTime", 50);
    Profile::Init();
    Profile::SetDailySessionCount(Profile::DailySessionCount() + 1);
    game.Wait(4);
    EXPECT_NEAR(Profile::DailySessionTime(), 54, kAFewFrames);
    EXPECT_EQ(Profile::DailySessionCount(), 1);

    game.Wait(7);
    // Midnight has passed, so the stored 50 seconds are dropped, but the running session counts in
    // full: 4 + 7 = 11 seconds, not just the one second since midnight.
    EXPECT_NEAR(Profile::DailySessionTime(), 11, kAFewFrames);
    EXPECT_EQ(Profile::DailySessionCount(), 0);
    game.Wait(1);
    EXPECT_NEAR(Profile::DailySessionTime(), 12, kAFewFrames);
}

TEST(Profile, FpsIsTheMeanOfTheLast120Samples) {
    // With no samples the result is 0 rather than a division by zero. This line needs a history
    // that nothing has filled yet.
    EXPECT_EQ(Profile::FPS(), 0);
    Profile::UpdateFPSHistory(180);
    for (int i = 0; i < 119; ++i) Profile::UpdateFPSHistory(60);
    // 120 samples: (180 + 119 × 60) / 120 = 61. One more pushes out the 180, which leaves only
    // sixties.
    EXPECT_EQ(Profile::FPS(), 61);
    Profile::UpdateFPSHistory(60);
    EXPECT_EQ(Profile::FPS(), 60);
}

}  // namespace
