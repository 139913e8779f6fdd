// One player, two weeks, a new start of the game each day.
#include <gmock/gmock.h>

#include "core/Common.h"
#include "meta/Reminders.h"
#include "support/MapGame.h"

namespace {

const DateTime kMonday{2026, 3, 2};
constexpr std::array kDailyCoins{20, 30, 40, 60, 70, 80, 100};

// Claims as an impatient player does: with a second tap, and the back key, while the coins fly.
void ClaimImpatiently(MapGame& game) {
    game.Wait(1.1f);
    const Vec2 button = game.ScreenPoint(game.Get("btnClaim"));
    game.TapAt(button);
    game.Wait(0.3f);
    game.TapAt(button);
    game.Back();
}

void ClaimChallenge(MapGame& game) {
    const int before = game.Held();
    Settings().SetInt("CHALLENGE_REACH_COUNT", Common::CHALLENGE_TARGET[static_cast<int>(Clock::Now().DayOfWeek())]);
    game.Click("btnChallenge");
    ClaimImpatiently(game);
    game.ExpectPopup("");
    game.Wait(3);
    EXPECT_EQ(game.Held(), before + 30);
    EXPECT_FALSE(game.Shows("btnChallenge"));
}

void Dismiss(MapGame& game, const char* popup) {
    game.ExpectPopup(popup, 2);
    game.GoBack();
}

void PlayTheDay(MapGame& game, int day) {
    const DateTime midnight = kMonday.AddDays(day);
    const bool isWeekend = day % 7 >= 5;

    const int coins = game.Held();
    if (day < 7) {
        game.ExpectPopup("DailyPopup");
        ClaimImpatiently(game);
    }
    // Later challenges are started by the night before.
    if (day == 0) Dismiss(game, "DailyChallengePopup");
    if (day % 7 == 5) Dismiss(game, "WeekendSalePopup");
    game.ExpectPopup("");
    EXPECT_EQ(game.Held(), coins + (day < 7 ? kDailyCoins[day] : 0));
    EXPECT_EQ(game.Shows("btnWeekendSale"), isWeekend);
    EXPECT_EQ(game.Shows("btnStarterPack"), !isWeekend);
    EXPECT_EQ(game.Shows("btnVivraRush"), day > 0);
    ClaimChallenge(game);

    // A rush starts every other evening, an hour after the last one has ended.
    const bool isRushNight = day % 2 == 0;
    game.SkipTo(midnight.AddHours(18).AddSeconds(-3));
    EXPECT_EQ(game.Shows("btnVivraRush"), !isRushNight);
    EXPECT_EQ(game.Popup(), "");
    game.Wait(3.2f);
    if (isRushNight) Dismiss(game, "VivraRushPopup");
    EXPECT_EQ(game.Text("vivraRushText").starts_with("22:59"), !isRushNight);

    game.Pause();
    const int rushReminders = isRushNight ? 2 : 1;
    EXPECT_EQ(std::ssize(ScheduledReminders()), 31 + (day < 7) + rushReminders);

    // On some nights the map stays open, and on others the game sleeps through.
    if (day % 3 == 0) {
        game.Resume();
        game.SkipTo(midnight.AddHours(24.5));
        EXPECT_EQ(game.Popup(), "");
        EXPECT_FALSE(game.Shows("btnChallenge"));
        game.SkipTo(midnight.AddHours(25));
    } else {
        Clock::Set(midnight.AddHours(25.2));
        game.Resume();
    }
    Dismiss(game, "DailyChallengePopup");
    EXPECT_THAT(game.Text("challengeText"), testing::StartsWith("0/"));
    if (day % 7 == 6) EXPECT_FALSE(game.Shows("btnWeekendSale"));
}

TEST(Fortnight, PaysEachRewardOnceAndKeepsTheCalendar) {
    const TempDir data;
    const auto newLadder = [](engine::SettingsStore& store) { store.Remove("REWARD"); };
    for (int day = 0; day < 14 && !HasFailure(); ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        RunApart([&] {
            GameSetup setup{.dataDir = data.Path(), .now = kMonday.AddDays(day).AddHours(9)};
            if (day == 0) setup.prepare = newLadder;
            MapGame game({.cleared = day == 0 ? 45 : 0, .coins = 0}, setup);
            PlayTheDay(game, day);
            if (day % 4 == 3) Crash();
        });
    }

    MapGame game({.cleared = 0}, {.dataDir = data.Path(), .now = kMonday.AddDays(14).AddHours(9)});
    EXPECT_EQ(game.Held(), 400 + 14 * 30);
    EXPECT_EQ(game.Held("bomb"), 2);
    EXPECT_EQ(game.Held("rocket"), 2);
}

}  // namespace
