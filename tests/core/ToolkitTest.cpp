/*
 * Drives the toolkit helpers through short scenarios with known answers. Tests that need nodes,
 * logs, settings or a clock use a fixture holding an engine-only game, and they move time on by
 * hand with Step, Wait or SkipTime; the rest call plain code and need no game. Many tests build up
 * state, such as queued tasks, a filled history or the static settings of DailyReward, so their
 * expectations depend on the order of the lines above them.
 */
#include <gmock/gmock.h>

#include "core/toolkit/AotSafe.h"
#include "core/toolkit/CircularQuene.h"
#include "core/toolkit/DailyReward.h"
#include "core/toolkit/DateTimeHelper.h"
#include "core/toolkit/MSRandom.h"
#include "core/toolkit/SingletonComponent.h"
#include "core/toolkit/TaskManager.h"
#include "core/toolkit/Url.h"
#include "support/Game.h"

using namespace Tarnwell;
using testing::ElementsAre;

struct Lighthouse : SingletonComponent<Lighthouse> {};

namespace {

class Toolkit : public testing::Test {
protected:
    Game game{{.boot = Boot::EngineOnly}};
};

TEST_F(Toolkit, ASingletonComponentIsMadeOnceAndSuffersNoRival) {
    const Lighthouse* first = &Lighthouse::Instance();
    EXPECT_EQ(first->Owner().Name(), "Temp Instance of Lighthouse");

    // The expected log is announced before the rival joins, and the rival's component is looked up
    // only after a frame has passed.
    game.ExpectLog("Destory for SingletonComponent");
    Node& rival = Node::Create("rival");
    rival.Add<Lighthouse>();
    game.Step();
    EXPECT_EQ(rival.Find<Lighthouse>(), nullptr);
    EXPECT_EQ(&Lighthouse::Instance(), first);
    // A count of one covers both calls to Instance(): the second one found the first object again
    // instead of making another.
    EXPECT_EQ(game.Logged("No instance of Lighthouse, a temporary one is created."), 1);
}

TEST_F(Toolkit, TasksWaitForFramesAndGameTime) {
    std::string order;
    // Queued first but due last: after one step only the zero-frame task and the main-thread task
    // have run.
    TaskManager::DoNextFrame([&] { order += '2'; }, 2);
    TaskManager::DoNextFrame([&] { order += '0'; }, 0);
    TaskManager::ExecuteOnMainThread([&] { order += 'm'; });
    TaskManager::DoSecondsAfter([&] { order += 's'; }, 0.5f);
    Time::SetScale(0.5f);
    game.Step();
    EXPECT_EQ(order, "0m");
    // The half-second task follows scaled time. At scale 0.5, waiting 0.9 s gives 0.45 s of game
    // time, too little; 0.2 s more brings it to 0.55 s and the task runs.
    game.Wait(0.9f);
    EXPECT_EQ(order, "0m2");
    game.Wait(0.2f);
    EXPECT_EQ(order, "0m2s");

    // With its host node inactive the manager refuses a routine and says so by returning false.
    game.Get("TaskHost").SetActive(false);
    EXPECT_FALSE(TaskManager::StartRoutine(Routine()));
}

TEST(CircularQuene, DropsOneOldestElementPerAdd) {
    CircularQuene<int> history(3);
    for (int i = 1; i <= 4; ++i) history.Add(i);
    // Lowering the limit does not trim what is held. The queue has 2, 3, 4 here; adding 5 drops
    // just the 2, Pop takes the newest element, 5, and 3, 4 remain, still above the limit of 1.
    history.SetMaxCount(1);
    history.Add(5);
    EXPECT_EQ(history.Pop(), 5);
    EXPECT_EQ(std::vector(history.begin(), history.end()), std::vector({3, 4}));
}

TEST(AotSafe, WalksArraysOnly) {
    int sum = 0;
    const auto add = [&](int number) { sum += number; };
    AotSafe::ForEach<int>(Value::Array{1, 2}, add);
    // An empty value counts as nothing to walk, so the sum stays 3, whereas a value that is no
    // array, like the 7 below, throws.
    AotSafe::ForEach<int>({}, add);
    EXPECT_EQ(sum, 3);
    EXPECT_THROW(AotSafe::ForEach<int>(7, add), std::invalid_argument);
    EXPECT_ANY_THROW(AotSafe::ForEach<int>(Value::Array{"seven"}, add));
}

TEST(MSRandom, FollowsItsFixedSequence) {
    MSRandom random(1);
    // Braces evaluate from left to right, so the calls draw from the sequence in this order. A
    // bound of 0 leaves the number unreduced; the third number, 6334, leaves 4 when divided by 10
    // and becomes 104; an empty range gives its lower end.
    EXPECT_THAT((std::array{random.Next(), random.Next(0), random.Next(100, 110), random.Next(7, 7)}),
                ElementsAre(41, 18467, 104, 7));
}

TEST(Url, EscapesFormStyleAndBack) {
    const std::string plain = "a b/c~*é\n%";
    EXPECT_EQ(Url::Escape(plain), "a+b%2fc~*%c3%a9%0a%25");
    EXPECT_EQ(Url::Unescape(Url::Escape(plain)), plain);
    // Upper-case hex digits are accepted although Escape writes lower-case ones, and a percent
    // sign without two hex digits after it stays as it is.
    EXPECT_EQ(Url::Unescape("%zz%2F%4"), "%zz/%4");
}

TEST_F(Toolkit, PhrasesSpansAndMoments) {
    constexpr double kDay = 1440;
    // Positive minutes lie in the past, negative ones in the future. The two phrasings round
    // differently: 2.5 and 3.5 minutes become 2 and 4 in the brief form, which rounds halves to
    // even, while the friendly form cuts 3.5 down to 3. Likewise 90 minutes are "2 Hrs" but "1
    // Hours Ago".
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "Seconds", "Right Now!"},
        {0.5, "Seconds", "30 Seconds Ago"},
        {-1.0 / 60, "Seconds from Now", "in one second"},
        {1, "1 Min", "A Minute Ago"},
        {2.5, "2 Min", "2 Minutes Ago"},
        {-3.5, "4 Min from Now", "In 3 Minutes"},
        {45, "1 Hr", "An Hour Ago"},
        {90, "2 Hrs", "1 Hours Ago"},
        {-kDay, "1 Day from Now", "Tomorrow"},
        {29.9 * kDay, "29 Days", "29 Days Ago"},
        {59 * kDay, "a Month", "One Month Ago"},
        {100 * kDay, "3 Months", "3 Months Ago"},
        {362 * kDay, "12 Months", "One Year Ago"},
        {-800 * kDay, "2 Years from Now", "In 2 Years"},
    };
    for (const auto& [minutesAgo, brief, friendly] : cases) {
        // The brief form is measured against local time and the friendly form against UTC, so each
        // gets a moment from its own clock.
        EXPECT_EQ(DateTimeHelper::ToRelativeDate(Clock::Now().AddMinutes(-minutesAgo)), brief);
        EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(Clock::UtcNow().AddMinutes(-minutesAgo)), friendly);
    }
    // 4 March 2026 is a Wednesday. The week's start is the latest such weekday on or before it,
    // with the hour dropped: Monday is two days back, Thursday six.
    EXPECT_EQ(DateTimeHelper::StartOfWeek({2026, 3, 4, 9}, Weekday::Monday), DateTime(2026, 3, 2));
    EXPECT_EQ(DateTimeHelper::StartOfWeek({2026, 3, 4, 9}, Weekday::Thursday), DateTime(2026, 2, 26));
}

TEST_F(Toolkit, DailyRewardsSkipMissedDaysUnlessProgressive) {
    DailyReward::MarkTodayReward();
    game.SkipTime(TimeSpan::FromHours(13));
    EXPECT_FALSE(DailyReward::IsRewardDay());
    // The same 13 hours earn nothing under the default time type but do under DAY_1.
    DailyReward::timeType = DailyReward::TIME_TYPE::DAY_1;
    EXPECT_TRUE(DailyReward::IsRewardDay());

    game.SkipTime(TimeSpan::FromDays(3));
    // Only day 1 has been marked. Without isProgressive the day follows the calendar to 4; with
    // it, the next day is the one after the last reward taken, 2.
    EXPECT_EQ(DailyReward::GetRewardDay(), 4);
    DailyReward::isProgressive = true;
    EXPECT_EQ(DailyReward::GetRewardDay(), 2);

    DailyReward::limit = 1;
    // Day 2 lies beyond the limit of 1, which gives -1. Once repeating is on, the count starts
    // over at day 1, and the mark left on day 1 at the top no longer counts as received.
    EXPECT_EQ(DailyReward::GetRewardDay(), -1);
    DailyReward::isRepeatDailyReward = true;
    EXPECT_EQ(DailyReward::GetRewardDay(), 1);
    EXPECT_FALSE(DailyReward::HasRecivedReward(1));
}

}  // namespace
