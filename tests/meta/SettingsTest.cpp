/*
 * Checks the settings popup in both its forms, the links it opens, the chain of rating popups and
 * the reminders scheduled at a pause. The tests click through a running game and then look at the
 * effect: a picture, a count of sounds played or lines logged, a stored flag or the device's table
 * of notifications. That table is read through ScheduledReminders(), which lists it by id and not
 * by time, so positions in the list stand for ids. The clock is set by the tests, since what gets
 * scheduled depends on the hour.
 */
#include <gmock/gmock.h>

#include "core/sound/TWSoundHelper.h"
#include "meta/Progress.h"
#include "meta/Reminders.h"
#include "meta/system/SettingPopupHandler.h"
#include "support/MapGame.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

TEST(Settings, SwitchesActAtOnce) {
    MapGame game({});
    game.Click("btnSetting");
    EXPECT_EQ(game.Text("SettingPopup/title"), "Settings");
    EXPECT_FALSE(game.Shows("btnRetry") || game.Shows("btnPrivacyPolicy"));

    game.Click("btnBgm");
    EXPECT_FALSE(TWSoundHelper::IsPlaying("bg_maintheme"));
    EXPECT_EQ(game.Get("btnBgm/icon").Get<Sprite>().PictureName(), "icon_bgm_off");

    // Counted before the switch, as earlier clicks have sounded already. Turning effects off must
    // silence that very click, and turning them on must let that click be heard, so the count
    // rises by one over both.
    const int clicks = game.Played("common_button");
    game.Click("btnSfx");
    EXPECT_EQ(game.Played("common_button"), clicks);
    game.Click("btnSfx");
    EXPECT_EQ(game.Played("common_button"), clicks + 1);

    game.Click("btnNotice");
    // With notices off, a pause must leave the table empty. Turning them on fills it at once, with
    // no further pause.
    game.Pause();
    game.Resume();
    EXPECT_THAT(ScheduledReminders(), testing::IsEmpty());
    game.Click("btnNotice");
    EXPECT_EQ(ScheduledReminders().size(), 31u);
}

TEST(Settings, AsThePauseMenuHandsBackTheChoice) {
    using enum SettingPopupHandler::PAUSE_RESULT;
    MapGame game({});
    for (const auto& [button, choice] : {std::pair{"btnRetry", RETRY}, {"btnQuit", QUIT}, {"btnClose", STAY}}) {
        // A fresh value for each button, so that the choice of the previous round cannot pass for
        // this one.
        Value result;
        Scene::ShowPopup("SettingPopup", "Pause", [&](const Value& value) { result = value; });
        game.Click(button);
        EXPECT_EQ(result.Try<SettingPopupHandler::PAUSE_RESULT>(), choice);
    }
}

struct LinkCase {
    const char* button;
    // The desktop's opener: "true" opens anything, "false" gives up on every address.
    const char* opener;
    // What the alert names; empty when the link opened.
    const char* address;
};

class SettingsLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(SettingsLinks, ThatNothingHereOpensAreNamedInAnAlert) {
    const LinkCase& link = GetParam();
    MapGame game({}, {.linkOpener = link.opener});
    game.Click("btnSetting");
    game.Click(link.button);
    // An empty address means that the link should open. The half second gives an alert time to
    // show up if it wrongly did not.
    if (*link.address == 0) {
        game.Wait(0.5f);
        EXPECT_FALSE(game.Shows("Alert"));
        return;
    }
    // The opener is another program that may take a while to give up, so the alert is polled for
    // up to 10 seconds.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Alert"); }, 10));
    EXPECT_EQ(game.Text("Alert/txtMessage"), std::string("Nothing on this computer could open\n") + link.address);
    game.Tap("Alert/btnPositive");
    EXPECT_FALSE(game.Shows("Alert"));
    EXPECT_EQ(game.Popup(), "SettingPopup");
}

// The rating address ends in the alert even with an opener that takes anything, whereas the mail
// address does so only when the opener fails or does not exist.
INSTANTIATE_TEST_SUITE_P(, SettingsLinks,
                         testing::Values(LinkCase{"btnRate", "", "market://details?id=com.tarnwell.unknown"},
                                         LinkCase{"btnRate", "true", "market://details?id=com.tarnwell.unknown"},
                                         LinkCase{"btnFeedBack", "false", "mailto:support@lumora.example"},
                                         LinkCase{"btnFeedBack", "lumora-has-no-such-opener",
                                                  "mailto:support@lumora.example"},
                                         LinkCase{"btnFeedBack", "true", ""}));

// The first round goes through the feedback and is closed, so nothing is stored and the question
// may come again. The second goes on to the review, where the link finds no opener and its alert
// has to be dismissed before the thanks appear. Only then is the flag set, with one link logged in
// all.
TEST(RatingChain, EndsForGoodOnlyAtTheThanks) {
    MapGame game({});
    game.Open("HavingFunPopup");
    game.Click("btnMail");
    game.Click("FeedBackPopup/btnClose");
    EXPECT_FALSE(Progress::User().isOpendReview);
    EXPECT_EQ(game.Logged("Open link"), 0);

    game.Open("HavingFunPopup");
    game.Click("btnReview");
    game.Click("RatePopup/btnOk");
    game.Tap("Alert/btnPositive");
    game.Click("HavingFunCompletePopup/btnOk");
    EXPECT_EQ(game.Popup(), "");
    EXPECT_TRUE(Progress::User().isOpendReview);
    EXPECT_EQ(game.Logged("Open link"), 1);
}

TEST(Reminders, FollowTheStateAtEachPause) {
    const auto prepare = [](engine::SettingsStore& store) {
        store.SetString("REWARD_TIME", "2026/03/04 09:30:00");
        store.SetString("SPIN_REWARD_TIME", "2026/03/04 23:00:00");
    };
    MapGame game({.cleared = 40}, {.prepare = prepare, .now = {2026, 3, 4, 20}});
    game.Pause();
    const std::vector<std::string> evening = ScheduledReminders();
    // At 20:00 today's 19:00 has passed, so 30 daily reminders remain, from 03/05 to 04/03, at
    // positions 0 to 29. The reward, the spin and the two for the rush make 34.
    ASSERT_EQ(evening.size(), 34u);
    EXPECT_THAT(evening.front(), StartsWith("03/05 19:00"));
    EXPECT_THAT(
        std::span(evening).subspan(29),
        ElementsAre(StartsWith("04/03 19:00"), "03/05 09:30 ✨ Claim your daily reward and pop more bubbles! ✨",
                    "03/04 23:00 ⚡Spin to Win⚡ Your 'Lucky Spin' is ready!",
                    "03/06 11:00 Vivra Rush ends soon. Don’t miss it!",
                    "03/05 17:00 Come on! Vivra Rush ends in 1 day!"));

    // The 31st daily reminder now gets the id that the daily reward's had, and must not be cancelled in its place.
    Clock::Set({2026, 3, 5, 8});
    game.Resume();
    game.Pause();
    const std::vector<std::string> morning = ScheduledReminders();
    // The total is 34 again but made up differently: 31 daily reminders, as today's 19:00 is still
    // ahead, and three others, since the spin's time at 23:00 has passed. Position 30 is now the
    // last daily one, 30 days after 03/05.
    ASSERT_EQ(morning.size(), 34u);
    EXPECT_THAT(morning[30], StartsWith("04/04 19:00"));
}

}  // namespace
