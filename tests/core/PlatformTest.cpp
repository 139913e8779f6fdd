/*
 * Runs the platform layer against a simulated device and checks it through stored settings, log
 * lines and recorded calls. Settings are the state most tests share with the code, so they are
 * written before the call that reads them. Where a test needs several launches or devices, each
 * body goes through RunApart with a game of its own. Dialogs and the Java bridge are replaced by
 * doubles that the device then owns.
 */
#include "core/platform/Platform.h"

#include <gmock/gmock.h>

#include "core/consent/GDPRAndroid.h"
#include "core/native/AndroidExt.h"
#include "core/native/MemoryReporter.h"
#include "core/native/NativeInterface.h"
#include "core/platform/IncrementalUpdate.h"
#include "data/profile/Profile.h"
#include "device/Device.h"
#include "device/desktop/RecordingJavaBridge.h"
#include "support/Game.h"

using namespace Tarnwell;
using testing::ElementsAre;

namespace {

struct Witness : Component {
    // OnGamePause overrides nothing, so it is entered in the class table under its name; OnQuit is
    // a virtual and needs no entry.
    void Describe(ClassTable& table) const override { table.Method("OnGamePause", &Witness::OnGamePause); }
    void OnGamePause(bool isPaused) { pauses.push_back(isPaused); }
    void OnQuit() override { ++quits; }

    std::vector<bool> pauses;
    int quits = 0;
};

// Callers read the result right after this returns, so any stored setting the context should see
// must be in place before the call.
PlatformContext& WakeContext() {
    return Node::Create("PlatformContext").Add<PlatformContext>();
}

TEST(PlatformContext, TellsTheFirstRunFromTheNext) {
    const TempDir folder;
    RunApart([&] {
        Game game({.boot = Boot::EngineOnly, .dataDir = folder.Path()});
        EXPECT_TRUE(WakeContext().isFirstRun);
        EXPECT_EQ(Settings().GetString("installed"), "2026-03-04 11:00:00");
        EXPECT_FALSE(Settings().Has("lastPlayed"));
        EXPECT_EQ(game.Logged("ADID"), 0);
        // The second launch must find lastPlayed at 12:00, which is the 11:00 start plus this
        // hour, so the value has to be written after the skip and not at start-up.
        game.SkipTime(TimeSpan::FromHours(1));
    });
    // The later clock shows that the installation date is read from the shared folder and not
    // taken anew.
    Game game({.boot = Boot::EngineOnly, .dataDir = folder.Path(), .now = {2026, 5, 1}});
    // Two flags share one integer, and both have to be stored before the context wakes.
    Settings().SetInt("Profile.userLv", Profile::LOG_LOCAL | Profile::ECHO_INPUT);
    const PlatformContext& context = WakeContext();
    EXPECT_FALSE(context.isFirstRun);
    EXPECT_EQ(context.installed, DateTime(2026, 3, 4, 11));
    EXPECT_EQ(context.lastPlayed, DateTime(2026, 3, 4, 12));
    EXPECT_EQ(game.Logged("Debugger.EnableLocalLog:True"), 1);
    EXPECT_EQ(game.Logged("_GUID\n\tScreen - Width: 640, Height: 1136\n===="), 1);

    game.TapAt({10, 20});
    EXPECT_EQ(game.Logged("EI] Began (10,20)"), 1);
    game.Wait(2.1f);
    EXPECT_EQ(Profile::FPS(), 60);
}

TEST(PlatformContext, ARoundTripToANativeScreenIsNoGamePause) {
    Game game({.boot = Boot::EngineOnly});
    // The witness sits on a child node, so the pause has to travel down from the context's own
    // node.
    const Witness& witness = WakeContext().Owner().AddChild("child").Add<Witness>();
    Platform::SetRecoverPoint("support");
    // The recover point covers a single trip. Two trips would give four entries, but only one true
    // and false pair may arrive, while lastPlayed is there after each pause.
    for (int trip = 0; trip < 2; ++trip) {
        game.Pause();
        EXPECT_TRUE(Settings().Has("lastPlayed"));
        game.Resume();
    }
    EXPECT_THAT(witness.pauses, ElementsAre(true, false));
}

// The match is exact: lower-case "de" and an empty country both count as outside, and GB counts as
// inside.
TEST(Platform, KnowsTheEuCountriesExactly) {
    for (const auto& [country, isEU] :
         {std::pair{"GB", true}, {"HR", true}, {"CH", false}, {"de", false}, {"", false}}) {
        RunApart([&] {
            Game game({.boot = Boot::EngineOnly});
            device::Device::Get().config.country = country;
            EXPECT_EQ(Platform::IsEU(), isEU) << country;
        });
    }
}

TEST(Platform, AnOlderConsentIsCarriedOverAndCanBeWithdrawn) {
    Game game({.boot = Boot::EngineOnly});
    EXPECT_FALSE(Platform::IsTOSAgreed());
    // Only the older key is set here. Asking for the consent is what copies it into the two newer
    // keys, so the question has a side effect.
    Settings().SetInt("GDPR_Agreed", 1);
    EXPECT_TRUE(Platform::IsTOSAgreed());
    EXPECT_EQ(Settings().GetString("TOS_Agreed"), "yes");
    EXPECT_EQ(Settings().GetInt("TW_TermsAgree"), 1);

    // The older key was set to 1 above, and it must not bring a withdrawn consent back.
    Platform::SetIsTOSAgreed(false);
    EXPECT_FALSE(Platform::IsTOSAgreed());
}

TEST(Platform, RollsAFeatureOutByDevice) {
    Game game({.boot = Boot::EngineOnly});
    Settings().SetString("DeviceUniqueId", "ab");
    // 195 matches the sum of the character codes of "ab", 97 + 98. A negative index gives 0.
    EXPECT_EQ(IncrementalUpdate::GetSeedIdx(0), 195);
    EXPECT_EQ(IncrementalUpdate::GetSeedIdx(-1), 0);
    // With no installation date stored, the feature is on at once.
    EXPECT_TRUE(IncrementalUpdate::IsActive("forNewcomers", 7));

    Settings().SetString("installed", "2026-01-01 08:00:00");
    // 195 modulo 7 is 6, which fits the results: off on day 0 and day 5, on from day 6. The days
    // run from about this first question, since the installation lies two months back.
    EXPECT_FALSE(IncrementalUpdate::IsActive("feature", 7));
    game.SkipTime(TimeSpan::FromDays(5));
    EXPECT_FALSE(IncrementalUpdate::IsActive("feature", 7));
    game.SkipTime(TimeSpan::FromDays(1));
    EXPECT_TRUE(IncrementalUpdate::IsActive("feature", 7));
}

TEST(NativeInterface, MakesOneDeviceIdForGood) {
    Game game({.boot = Boot::EngineOnly});
    const std::string id = NativeInterface::StaticAdvertiserIdentifier();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}_GUID"));
    EXPECT_EQ(NativeInterface::StaticAdvertiserIdentifier(), id);
}

TEST(NativeInterface, QuitsOnce) {
    Game game({.boot = Boot::EngineOnly});
    const Witness& witness = Node::Create("witness").Add<Witness>();
    // OnQuit must arrive within this call, with no frame in between, and the later Quit must not
    // deliver it again.
    NativeInterface::ApplicationQuit();
    EXPECT_EQ(witness.quits, 1);
    EXPECT_TRUE(World::Get().IsQuitRequested());
    World::Get().Quit();
    EXPECT_EQ(witness.quits, 1);
}

class SystemAlert : public testing::Test {
protected:
    // Keeps alerts in the order they were shown and counts as showing until the last one is
    // answered.
    struct Dialogs : device::Alerts {
        void Show(device::Alert alert) override { shown.push_back(std::move(alert)); }
        bool IsShowing() const override { return !shown.empty(); }

        std::deque<device::Alert> shown;
    };

    // The device takes ownership of the dialogs here; the member stays a plain pointer for looking
    // inside.
    SystemAlert() { device::Device::Get().alerts.reset(dialogs); }

    void Ask() {
        Platform::SystemAlert("Title", "Sure?", "yes", "no", [this](bool answer) { answers.push_back(answer); });
    }

    void Answer(device::AlertAnswer answer) {
        // The alert is copied out and removed before its callback runs, so the callback already
        // sees the queue without it. With nothing shown, at() throws.
        const device::Alert alert = dialogs->shown.at(0);
        dialogs->shown.pop_front();
        alert.onAnswer(answer);
    }

    Game game{{.boot = Boot::EngineOnly}};
    Dialogs* dialogs = new Dialogs;
    std::vector<bool> answers;
};

TEST_F(SystemAlert, WaitsForOneAnswerAtATime) {
    using enum device::AlertAnswer;
    for (const auto answer : {Positive, Negative, Canceled}) {
        Ask();
        // The second question is dropped while the first is open, so three rounds give three
        // answers and three log lines. Canceled arrives as false.
        Ask();
        Answer(answer);
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false));
    EXPECT_EQ(game.Logged("2nd call is ignored"), 3);
}

TEST_F(SystemAlert, ANoticeDoesNotAnswerTheQuestionBehindIt) {
    Platform::SystemAlert("error", "check_network", "ok");
    // A notice has no callback and does not count as an open question, so this one is queued
    // behind it. The first Positive closes the notice, the second gives the single true.
    Ask();
    Answer(device::AlertAnswer::Positive);
    Answer(device::AlertAnswer::Positive);
    EXPECT_THAT(answers, ElementsAre(true));
}

// Every object is named after the call that gave it, and the plain answers come from a table.
struct Phone : device::JavaBridge {
    Value Call(const std::string& target, const std::string& method, const Value::Array&) override {
        // Fails the advertising lookup on purpose, so that the fallback to the profile's id is
        // exercised.
        if (method == "getAdvertisingIdInfo") throw std::runtime_error("no services");
        return Field(target, method);
    }
    Value Field(const std::string&, const std::string& name) override {
        // The lookup is guarded because operator[] would add an empty entry for an unknown name.
        // Returning the name itself gives the next call a target.
        return answers.contains(name) ? answers[name] : name;
    }
    std::string New(const std::string& className) override { return className; }

    Value::Dictionary answers{
        {"versionName", "2.5"}, {"getCountry", "FR"}, {"widthPixels", 1080}, {"heightPixels", 1920}};
};

TEST(NativeInterface, AsksJavaOnAndroid) {
    // The density alone decides: 1080 x 1920 pixels have a diagonal of about 2203, which is 13.8
    // inches at 160 dpi and 4.6 at 480.
    for (const auto& [dpi, isTablet] : {std::pair{160.0f, true}, {480.0f, false}}) {
        RunApart([&] {
            Game game({.boot = Boot::EngineOnly, .deviceJson = R"({"settings": {"platform": "Android"}})"});
            auto phone = std::make_unique<Phone>();
            phone->answers["xdpi"] = phone->answers["ydpi"] = dpi;
            device::Device::Get().java = std::move(phone);

            EXPECT_EQ(NativeInterface::IsTablet(), isTablet);
            EXPECT_EQ(NativeInterface::GetBundleVersion(), "2.5");
            EXPECT_TRUE(Platform::IsEU());
            EXPECT_EQ(NativeInterface::AdvertiserIdentifier(), Profile::UUID());
            EXPECT_EQ(game.Logged("AndroidExt.AdvertiserIdentifier fail : no services"), 1);
        });
    }
}

const std::vector<std::string>& JavaCalls() {
    // The reference cast throws std::bad_cast if another kind of bridge is installed, as in the
    // Android test.
    return dynamic_cast<device::RecordingJavaBridge&>(*device::Device::Get().java).calls;
}

TEST(GDPRAndroid, TellsEveryNetworkEachTimeAndMakesItsBridgeOnce) {
    Game game({.boot = Boot::EngineOnly});
    GDPRAndroid::ConsentAgree(true);
    GDPRAndroid::ConsentAgree(false);
    // Two consents to four networks make eight calls, but only four creations, so the second round
    // reuses the bridges. The assertion stops the test before front() and back() could touch an
    // empty list.
    ASSERT_EQ(JavaCalls().size(), 8u);
    EXPECT_EQ(JavaCalls().front(), "com.tarnwell.ads.ChartBoostGDPR.ConsentAgree(True)");
    EXPECT_EQ(JavaCalls().back(), "com.tarnwell.ads.VungleGDPR.ConsentAgree(False)");
    EXPECT_EQ(game.Logged("GDPR.Promotions :: Create"), 4);
}

TEST(MemoryReporter, RegistersOnce) {
    Game game({.boot = Boot::EngineOnly});
    for (int i = 0; i < 2; ++i) Native::MemoryReporter::StartReporting();
    EXPECT_THAT(JavaCalls(), testing::Contains(testing::HasSubstr("getApplication.SetListener(")).Times(1));
    EXPECT_EQ(game.Logged("MemoryReporter aleady running..."), 1);
}

}  // namespace
