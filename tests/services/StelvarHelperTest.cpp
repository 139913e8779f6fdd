#include "services/diagnostics/StelvarHelper.h"

#include "core/platform/PlatformContext.h"
#include "core/toolkit/TaskManager.h"
#include "data/profile/Profile.h"
#include "device/Device.h"
#include "support/Game.h"

using Tarnwell::Profile;

namespace {

struct AnalyticsGame : Game {
    explicit AnalyticsGame(GameSetup setup = {}) : Game(EngineOnly(std::move(setup))) {
        Settings().SetInt("Profile.userLv", Profile::LOG_LOCAL);
        Node::Create("platform").Add<Tarnwell::PlatformContext>();
        Node::Create("analytics").Add<StelvarHelper>();
    }

    static GameSetup EngineOnly(GameSetup setup) {
        setup.boot = Boot::EngineOnly;
        return setup;
    }
};

TEST(StelvarHelper, FormatsEvents) {
    AnalyticsGame game;
    EXPECT_EQ(StelvarHelper::BuildQuery("Boot Time", {}), "&e=Boot+Time");
    EXPECT_EQ(StelvarHelper::BuildQuery("E", {"a b/c", nullptr, 0.1f, true, -3}),
              "&e=E&v1=a+b%2fc&v2=&v3=0.1&v4=True&v5=-3");

    StelvarHelper::logItemUse("coin", 30, 70, "a b/c");
    EXPECT_EQ(game.Logged("StelvarHelper.logEvent:Coffrel.Use v1:coin v2:30 v3:70 v4:initial v5:a b/c"), 1);
    EXPECT_EQ(StelvarHelper::EncodeWithKey("ABé", "  "), "YWLJ");
}

TEST(StelvarHelper, LogsNothingForEuPlayers) {
    AnalyticsGame game({.deviceJson = R"({"country": "FR"})"});
    Settings().SetString("TOS_Agreed", "yes");
    StelvarHelper::logEvent("RewardAds", "FreeCoins");
    EXPECT_EQ(game.Logged("RewardAds"), 0);
    EXPECT_EQ(game.Logged("Can't send log to EU users"), 1);
}

TEST(StelvarHelper, TimesOneStageAtATime) {
    AnalyticsGame game;
    game.ExpectLog("First,_call_startStageEvent_\n");
    StelvarHelper::endStageEvent(true, 1);
    game.ExpectLog("stageEvent_can_only_one_at_a_time!_:_first:second");
    StelvarHelper::startStageEvent("first");
    StelvarHelper::startStageEvent("second");
    World::Get().Step(0.25f);
    game.Pause();
    game.Resume();
    StelvarHelper::endStageEvent(false, 3);

    EXPECT_EQ(game.Logged("clearinfo"), 1);
    EXPECT_EQ(game.Logged("clearinfo v1:0 v2:0.2"), 1);
    EXPECT_EQ(game.Logged(" v3:second v4:-1"), 1);
    EXPECT_FALSE(Settings().Has("Stelvar.cielp"));
}

TEST(StelvarHelper, ReportsTheStageThatTheLastRunLeftOpen) {
    const TempDir folder;
    RunApart([&] {
        AnalyticsGame game({.dataDir = folder.Path()});
        StelvarHelper::startStageEvent("split/7@ada");
        World::Get().Step(0.25f);
    });
    AnalyticsGame game({.dataDir = folder.Path()});
    StelvarHelper::startStageEvent("next");
    EXPECT_EQ(game.Logged("clearinfo v1:-1 v2:0.25 v3:split/7@ada v4:-1"), 1);
}

TEST(StelvarHelper, EachPauseAddsOnlyItsOwnSession) {
    AnalyticsGame game;
    for (int session = 0; session < 3; ++session) {
        game.Wait(2);
        game.Pause();
        game.Resume();
    }
    EXPECT_NEAR(Settings().GetFloat("AccumSessionTime"), 6, 0.2);
    EXPECT_EQ(Settings().GetInt("AccumSessionCount"), 3);
    EXPECT_EQ(Settings().GetInt("DailySessionCount"), 3);
}

TEST(StelvarHelper, TheQueueWaitsForTheNetworkAndHolds99) {
    AnalyticsGame game({.deviceJson = R"({"online": false})"});
    const auto queue = [] { return Settings().GetString("StelvarLogQueue"); };
    const auto keep = [](const char* entry) { TaskManager::StartRoutine(StelvarHelper::SendLog("", entry, true)); };
    Settings().SetString("StelvarLogQueue", "|a|b|");
    keep("a");
    StelvarHelper::logEvent("lost");
    game.Wait(2);
    EXPECT_EQ(queue(), "a|b|a|");

    device::Device::Get().config.online = true;
    game.Wait(1.5f);
    EXPECT_EQ(queue(), "b|");

    device::Device::Get().config.online = false;
    for (int i = 0; i < 120; ++i) keep("x");
    EXPECT_EQ(std::ranges::count(queue(), '|'), 99);
}

}  // namespace
