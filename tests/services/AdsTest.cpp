/*
 * Drives the ad services with simulated ads and a simulated player, and checks that each request
 * is answered once, in the right order and with the right result. Requests enter through
 * RewardVideoAd, the AdManager facade or AdsManager; helpers such as WatchVideo and
 * CloseInterstitial then act for the player, while Answers lists collect the callbacks and Logged
 * counts lines in the log. Answers may come after the call returns, so the tests step or wait
 * before reading them. Further tests cover the version check, links, interstitial zones and the
 * daily reward count.
 */
#include "LoopbackServer.h"
#include "ServicesGame.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/storage/Files.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/Configuration.h"
#include "services/ads/RewardVideoAd.h"
#include "services/online/Share.h"
#include "services/store/Coffrel.h"
#include "ui/scene/Scene.h"

namespace {

using Quentara::AdsManager;
using Tarnwell::Promotion::Configuration;
using AdType = AdManager::AdType;

// Only the service named "ads" fails here, so a video can still come from the fallback, which is
// why the Fallback cases can earn a reward.
constexpr const char* kNetworkDown = R"({"failures": ["ads"]})";

AdManager& Facade() {
    return *Tarnwell::Context::AdManager;
}

struct VideoCase {
    const char* name;
    const char* device;
    void (*player)(Game&);
    bool isRewarded;
};

// Leaves so late that the video has nearly run out, yet this must still count as not rewarded.
void BackOut(Game& game) {
    game.Wait(2.9f);
    game.Back();
}

class VideoOutcome : public testing::TestWithParam<VideoCase> {};

// Each case runs two rounds in one game, so an answer given twice, or an ad not loaded again after
// the first round, shows up in the final lists.
TEST_P(VideoOutcome, AnswersOnceAndUnlocks) {
    ServicesGame game({.deviceJson = GetParam().device});
    Answers rewards;
    Answers<AdType> closes;
    Facade().OnClosed.SubscribeStatic(closes.Callback());

    // The second round finds the ad reloaded.
    for (int round = 0; round < 2; ++round) {
        // The lock is taken here by hand; the ad flow has to release it on every outcome, even
        // when no ad could open.
        Scene::Lock();
        RewardVideoAd::ShowVideo(rewards.Callback());
        // The answer must not arrive inside ShowVideo itself: the list still holds 0 answers in
        // the first round and 1 in the second.
        EXPECT_EQ(std::ssize(rewards), round);
        GetParam().player(game);
        game.Wait(1);
        EXPECT_FALSE(Scene::IsLocked());
        EXPECT_FALSE(game.Shows("TestAd"));
    }
    EXPECT_THAT(rewards, ElementsAre(GetParam().isRewarded, GetParam().isRewarded));
    EXPECT_THAT(closes, ElementsAre(AdType::VIDEO, AdType::VIDEO));
    // Only the plain device logs video_open, once a round; the fallback and the failing cases log
    // none. One side is made a std::string so that the text is compared and not the pointers.
    EXPECT_EQ(game.Logged("video_open"), GetParam().device == std::string("{}") ? 2 : 0);
}

// The last two cases have an empty player because no ad opens for it to act on; they must still
// give a false answer and a VIDEO close in each round.
INSTANTIATE_TEST_SUITE_P(Ads, VideoOutcome,
                         testing::Values(VideoCase{"Watched", "{}", WatchVideo, true},
                                         VideoCase{"ClosedEarly", "{}", SkipVideo, false},
                                         VideoCase{"BackKeyJustBeforeTheEnd", "{}", BackOut, false},
                                         VideoCase{"FallbackWatched", kNetworkDown, WatchVideo, true},
                                         VideoCase{"FallbackClosedEarly", kNetworkDown, SkipVideo, false},
                                         VideoCase{"BothServicesFail", kNoAdsDevice, [](Game&) {}, false},
                                         VideoCase{"Offline", R"({"online": false})", [](Game&) {}, false}),
                         [](const auto& info) { return info.param.name; });

TEST(Ads, OverlappingAndNestedRequestsEachCompleteOnce) {
    ServicesGame game;
    Answers first, meanwhile, nested;
    // Asks for the next video from within the answer to the first, so the service must already be
    // ready for a new request when it calls back.
    RewardVideoAd::ShowVideo([&](bool isRewarded) {
        first.push_back(isRewarded);
        RewardVideoAd::ShowVideo(nested.Callback());
    });
    // Comes while the first video is still up, so it is refused with false. WatchVideo then ends
    // the first with true, and SkipVideo ends the nested one with false.
    RewardVideoAd::ShowVideo(meanwhile.Callback());
    WatchVideo(game);
    SkipVideo(game);
    EXPECT_THAT(first, ElementsAre(true));
    EXPECT_THAT(meanwhile, ElementsAre(false));
    EXPECT_THAT(nested, ElementsAre(false));

    Answers<int> completed;
    // Both calls are completed by a single closing, the later one first, hence 2 before 1. The
    // extra request in between must not lose or repeat either.
    AdsManager::Ins->ShowInterstitial([&] { completed.push_back(1); });
    AdsManager::Ins->ShowInterstitial([&] { completed.push_back(2); });
    AdsManager::Ins->RequestInterstitial();
    CloseInterstitial(game);
    EXPECT_THAT(completed, ElementsAre(2, 1));
}

TEST(Ads, InterstitialsKeepTheirIntervalButStillCountAsClosed) {
    ServicesGame game;
    Answers answers;
    Answers<AdType> closes;
    Facade().OnClosed.SubscribeStatic(closes.Callback());

    Facade().ShowInterstitial("any", true, answers.Callback());
    // However long the ad stays open, the caller hears nothing until it is closed.
    game.Wait(5);
    EXPECT_THAT(answers, IsEmpty());
    CloseInterstitial(game);

    // 170 seconds after the close is still too soon for another ad. The request shows nothing, yet
    // on the next step it answers true and reports a close, so the caller goes on as if an ad had
    // been seen.
    game.Wait(170);
    Facade().ShowInterstitial("any", true, answers.Callback());
    EXPECT_FALSE(game.Shows("TestAd"));
    game.Step();
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_THAT(closes, ElementsAre(AdType::INTERSTITIAL, AdType::INTERSTITIAL));

    // Five seconds more take the wait past the interval, and the next request shows an ad again.
    game.Wait(5);
    Facade().ShowInterstitial("any", true, {});
    EXPECT_TRUE(game.Shows("TestAd"));
}

TEST(Ads, WithNothingReadyAnInterstitialAnswersFalseAndRaisesNothing) {
    ServicesGame game({.deviceJson = kNoAdsDevice});
    Answers answers;
    Answers<AdType> events;
    // Both events feed one list, so a single emptiness check covers the two of them.
    Facade().OnPrevShow.SubscribeStatic(events.Callback());
    Facade().OnClosed.SubscribeStatic(events.Callback());
    Facade().ShowInterstitial("any", false, answers.Callback());
    EXPECT_THAT(answers, IsEmpty());
    game.Step();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(events, IsEmpty());
}

// Three separate runs share one data folder, so only what was stored on disk carries the caps from
// one run to the next.
TEST(Ads, ClickCapsEndRequestsUntilTheNextDay) {
    const TempDir data;
    RunApart([&] {
        ServicesGame game({.dataDir = data.Path()});
        // The strip takes a fixed share of the screen's height: 1136 * 0.078125 = 88.75.
        EXPECT_FLOAT_EQ(game.Get("TestBanner/strip").Get<engine::CanvasRect>().ScreenArea().Height(), 1136 * 0.078125f);
        for (int click = 0; click < 3; ++click) game.Tap("TestBanner/strip");
        game.Step();
        // After the third click even an explicit reload must not bring the banner back.
        Facade().BannerReload();
        game.Step(2);
        EXPECT_FALSE(game.Shows("TestBanner"));
        EXPECT_EQ(game.Logged("banner_click"), 3);

        AdsManager::Ins->ShowInterstitial({});
        for (int click = 0; click < 3; ++click) game.Tap("TestAd/poster");
        CloseInterstitial(game);
        EXPECT_EQ(Settings().GetInt("APIcountClickInterstitial"), 3);
        // The one request is that for the ad just shown; with three clicks counted, closing it
        // must not ask for another.
        EXPECT_EQ(game.Logged("request full="), 1);
    });
    // On the same day a restart still finds the cap in force; a run dated the next day starts with
    // the banner again.
    RunApart([&] { EXPECT_FALSE(ServicesGame({.dataDir = data.Path()}).Shows("TestBanner")); });
    RunApart([&] { EXPECT_TRUE(ServicesGame({.dataDir = data.Path(), .now = {2026, 3, 5}}).Shows("TestBanner")); });
}

TEST(Ads, AVideoBringsTheBannerBackOnlyForThoseWhoHaveNotPaid) {
    ServicesGame game;
    for (const bool isRich : {false, true}) {
        Tarnwell::Store::Coffrel::SetIsRich(isRich);
        // Takes the banner down first, so that its presence afterwards can only come from the end
        // of the video.
        Facade().Stop();
        RewardVideoAd::ShowVideo([](bool) {});
        WatchVideo(game);
        EXPECT_EQ(game.Shows("TestBanner"), !isRich);
    }
}

TEST(Ads, RemoteSettingsReplaceTheLocalOnesAndMayCompleteTwice) {
    ServicesGame game(
        {.deviceJson = R"({"remoteSettings": {"APIInfo_android": {"ID_FULL": "far\r", "ID_REWARD": "v"}}})",
         .expectedLogs = {"data={"}},
        [](Node& node) { node.Get<AdsManager>().isUsingEngineRemoteConfig = true; });
    AdsManager::Ins->Receive("OnRemoteSettingsCompleted");
    // The id arrives with a carriage return at its end, which must be cut off before the request.
    // A search for "far" alone would also match the uncut id, so the next line rules that out.
    EXPECT_EQ(game.Logged("request full=far"), 1);
    EXPECT_EQ(game.Logged("request full=far\r"), 0);

    AdsManager::Ins->ShowRewardedVideo({});
    WatchVideo(game);
    EXPECT_EQ(game.Logged("video_open"), 1);
}

TEST(Ads, TheTestScreenMarksItsResults) {
    ServicesGame game;
    AdsManager::Ins->Receive("OpenTestAds");
    game.Step();
    game.Tap("btnHideBanner");
    EXPECT_FALSE(game.Shows("TestBanner"));
    game.Tap("btnShowFull");
    CloseInterstitial(game);
    game.Tap("btnShowVideo");
    SkipVideo(game);
    EXPECT_TRUE(game.Shows("completeFull") && game.Shows("videoSkipped"));
    EXPECT_FALSE(game.Shows("videoRewarded"));
}

// A popup's cross sits on that popup's corner; the card's own, were it to stand out over the card's edge, could lie on
// it.
class CardCross : public testing::TestWithParam<std::pair<int, int>> {};

// With the cross's least and greatest corners both inside the card, the whole cross is inside, as
// both are upright rectangles.
TEST_P(CardCross, StaysInsideTheCard) {
    ServicesGame game({.width = GetParam().first, .height = GetParam().second});
    RewardVideoAd::ShowVideo([](bool) {});
    game.Step();
    const engine::Rect card = game.Get("TestAd/card").Get<engine::CanvasRect>().ScreenArea();
    const engine::Rect cross = game.Get("TestAd/card/btnClose").Get<engine::CanvasRect>().ScreenArea();
    EXPECT_TRUE(card.Contains(cross.min) && card.Contains(cross.max));
}

INSTANTIATE_TEST_SUITE_P(Ads, CardCross,
                         testing::Values(std::pair(640, 1136), std::pair(640, 960), std::pair(720, 1600)));

TEST(Ads, TheVersionCheckSpeaksUpOnlyForAnotherMajorOrMinor) {
    LoopbackServer server;
    // The digits in the tags, x9 and id=7, must not be taken for the version. 1.1.0 differs in its
    // minor number and counts as outdated, while 1.0.9 differs at most in the last part. The third
    // page gives no number and the fourth lacks the "Current Version" label, so neither may raise
    // the callback.
    const std::vector<std::pair<std::string, bool>> pages{
        {"Current Version</div><span class=\"x9\"> 1.1.0</span>", true},
        {"Current Version<b id=7>1.0.9</b>", false},
        {"Current Version: varies with device", false},
        {"Nothing here. 2.0", false}};
    // Each page has its own path prefix, so pointing the store host at "/2" picks the third page.
    for (std::size_t i = 0; i < pages.size(); ++i)
        server.Serve("/" + std::to_string(i) + "/store/apps/details", pages[i].first);
    server.Start();

    ServicesGame game;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        game.Config().hosts["store"] = server.Url("/" + std::to_string(i));
        Settings().SetInt("SHOW_UPDATEPOPUP_TIME", 1);
        bool isOutdated = false;
        // Taken before the check starts, so the count returning to this value means that the
        // check's own routine has ended. The callback writes to a local of this round, so the
        // round must not end earlier.
        const int routines = World::Get().RoutineCount();
        AdsManager::Ins->CheckVesion([&] { isOutdated = true; });
        ASSERT_TRUE(Eventually(game, [&] { return World::Get().RoutineCount() == routines; }));
        EXPECT_EQ(isOutdated, pages[i].second) << pages[i].first;
        // Only the page that proves the game up to date clears the key; an outdated or unreadable
        // one leaves it.
        EXPECT_EQ(Settings().Has("SHOW_UPDATEPOPUP_TIME"), i != 1) << pages[i].first;
    }
}

TEST(Ads, LinksLeadToTheStoreAndTheSupportAddress) {
    ServicesGame game({.deviceJson = R"({"settings": {"supportAddress": "help@example.test"}})"});
    TWCommon::Share::SendFeedback();
    EXPECT_EQ(Tarnwell::Platform::Info()->recoverPoint, "support");
    EXPECT_EQ(game.Logged("mailto:help@example.test?subject=Lumora&body="), 1);
    Tarnwell::Store::Coffrel::OpenStore();
    EXPECT_EQ(game.Logged("Open link: market://details?id=com.tarnwell."), 1);
    EXPECT_EQ(AdsManager::MyEscapeURL("a b+c"), "a%20b%2bc");
}

TEST(Zones, MatchByExactNameAndDirectionAndStayStoredUntilAnUpdate) {
    const TempDir resources;
    // "When" may be a number or a name: 2 reads as OUT, and 0 matches neither direction.
    const std::string zones = R"([{"Name":"A","When":2,"Interval":7},{"Name":"A","When":"IN"},{"Name":"B","When":0}])";
    ASSERT_TRUE(engine::WriteFile(resources / "InterstitialZone.json", zones));
    ServicesGame game({.resourcesDir = resources.Path()});

    const Configuration& config = *AdManager::Config();
    EXPECT_EQ(config.GetZoneByCondition("A", false)->ToString(), "Zone (A) When (OUT) Interval (7)");
    // Compares addresses: the result points into zoneList and is no copy.
    EXPECT_EQ(config.GetZoneByCondition("A", true), &config.zoneList->at(1));
    EXPECT_FALSE(config.IsMatchCondition("a", true) || config.IsMatchCondition("B", true) ||
                 config.IsMatchCondition("B", false));
    EXPECT_EQ(config.Validate(), "success");
    EXPECT_EQ(Settings().GetString("InterstitialZone"), zones);

    // With the file now broken, the zones stored by the first load still serve.
    ASSERT_TRUE(engine::WriteFile(resources / "InterstitialZone.json", "[{"));
    EXPECT_TRUE(Configuration::GetConfig()->IsMatchCondition("A", true));
    // A stored version other than the running one makes the file be read again, and the broken
    // text then yields no list at all.
    Settings().SetString("CurrentVersion", "0.9");
    EXPECT_EQ(Configuration::GetConfig()->Validate(), "Error: zoneList is null");

    ASSERT_TRUE(engine::WriteFile(resources / "InterstitialZone.json", "[]"));
    // The log line has to be announced before the load that writes it.
    game.ExpectLog("Configuration.LoadZoneList_zone_is_null_or_empty!!");
    EXPECT_EQ(Configuration::GetConfig()->zoneList, nullptr);
}

TEST(RewardCount, AllowsFiveADay) {
    ServicesGame game;
    RewardVideoAd::Init();
    EXPECT_EQ(Settings().GetString("REWARD_DATE"), "2026/03/04 00:00:00");
    for (int video = 0; video < 5; ++video) {
        EXPECT_TRUE(RewardVideoAd::IsAvailableReward());
        RewardVideoAd::SetRewardCount();
    }
    // A second Init on the same day must keep the five videos already counted.
    RewardVideoAd::Init();
    EXPECT_FALSE(RewardVideoAd::IsAvailableReward());
    // This reaches the next day. The availability check notices it by itself, without another
    // Init, and sets the count back to 0.
    game.SkipTime(TimeSpan::FromHours(12));
    EXPECT_TRUE(RewardVideoAd::IsAvailableReward());
    EXPECT_EQ(Settings().GetInt("REWARD_COUNT"), 0);
}

}  // namespace
