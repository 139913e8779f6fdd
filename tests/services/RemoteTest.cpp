#include "ServicesGame.h"
#include "device/desktop/RecordingJavaBridge.h"
#include "engine/storage/Files.h"
#include "services/remote/FlurryAgentAndroid.h"
#include "services/remote/Push.h"
#include "services/remote/RemoteConfigDataModel.h"
#include "services/social/SocialInfoReporter.h"

namespace {

using Tarnwell::SocialInfoReporter;
using TWCommon::Push;

TEST(Push, HandsOnOnlyASoundGift) {
    ServicesGame game;
    EXPECT_EQ(Push::GetNotificationValue(), "0");
    const Object receiver;
    Push::AddMessageHandler(receiver, Push::ProcessGainItem);
    const auto send = [](const char* item, const char* amount) {
        Push::ProcessMessageData({{"title", "t"}, {"desc", "d"}, {"item", item}, {"amount", amount}});
    };

    for (const auto& [item, amount, complaint] :
         std::vector<std::array<const char*, 3>>{{"gems", "1", "itemKey_is_wrong"},
                                                 {"coin", "1x", "value___wrong_format"},
                                                 {"coin", "3000000000", "value___overflow"},
                                                 {"coin", "0", "item_amount_<=_0"}}) {
        game.ExpectLog(complaint);
        send(item, amount);
    }
    Push::ProcessMessageData({{"item", "coin"}, {"amount", "5"}});
    game.ExpectLog("Message_is_wrong_format");
    EXPECT_EQ(game.Logged("Message_is_wrong_format"), 5);

    send("coin", "12");
    Push::RemoveMessageHandler(receiver);
    send("coin", "12");
    EXPECT_EQ(game.Coins(), 112);
}

TEST(RemoteConfig, DigestsAFile) {
    const TempDir folder;
    ASSERT_TRUE(engine::WriteFile(folder / "abc", "abc"));
    EXPECT_EQ(RemoteConfigDataModel::CalculateMD5(folder / "abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_ANY_THROW(RemoteConfigDataModel::CalculateMD5(folder / "missing"));
}

TEST(AnalyticsAgent, ShapesItsCallsAsTheAgentExpects) {
    Game game({.boot = Boot::EngineOnly});
    FlurryAgentAndroid::setSessionContinueSeconds(10);
    FlurryAgentAndroid::logEvent("e", {}, true);
    FlurryAgentAndroid::logEvent("e", std::map<std::string, std::string>{{"k", "v"}});
    using testing::EndsWith;
    EXPECT_THAT(
        dynamic_cast<device::RecordingJavaBridge&>(*device::Device::Get().java).calls,
        ElementsAre(EndsWith(".setContinueSessionMillis(10000)"), EndsWith(".logEvent(e, True)"),
                    "new java.util.HashMap", EndsWith(".put(k, v)"), EndsWith(".logEvent(e, java.util.HashMap)")));
}

TEST(Social, KeepsAValueUntilItsReportSucceeds) {
    ServicesGame game;
    Answers answers;
    SocialInfoReporter::ReportScore(16'777'217, "best", answers.Callback());
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Settings().GetFloat("sync_lb_best"), 16'777'216.0f);

    game.Config().settings["signedIn"] = "true";
    game.Config().failures.insert("social");
    SocialInfoReporter::ReportProgress(50, "ducks", answers.Callback());
    game.Step();
    game.Config().failures.clear();
    SocialInfoReporter::ReportScore(900, "best", answers.Callback());
    game.Step();
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_FALSE(Settings().Has("sync_lb_best"));
    EXPECT_EQ(Settings().GetFloat("sync_ac_ducks"), 50);
    EXPECT_THAT(engine::ReadFile(game.DataDir() / "social.json").value(), testing::HasSubstr(R"("best": 900)"));
}

}  // namespace
