/*
 * Tests the start of the game and the rules that Director keeps across sessions: first scene,
 * level merging, spending events, ad offers, daily challenge and support mail. Tests about a later
 * start run a first game inside RunApart and then a second on the same folder, so just what was
 * stored carries over. Others set the clock, the settings or a resource file and ask Director
 * directly. The last two tests check the scene graph file against the live scene and against
 * broken input.
 */
#include "core/director/Director.h"

#include <gmock/gmock.h>

#include "core/platform/Platform.h"
#include "core/sound/TWSoundHelper.h"
#include "core/toolkit/SceneGraph.h"
#include "data/DataContainer.h"
#include "data/wallet/Wallet.h"
#include "device/BusyIndicator.h"
#include "device/Device.h"
#include "engine/storage/Files.h"
#include "services/ads/AdManager.h"
#include "services/diagnostics/Debugger.h"
#include "support/Game.h"
#include "ui/scene/Scene.h"

namespace {

Data::Level& LevelAt(int package, int level) {
    return *Root::Data()->packages.at(package)->levels.at(level);
}

TEST(Director, StartsOnTheFirstLevelAndLaterOnTheMap) {
    const TempDir folder;
    RunApart([&] {
        Game game({.dataDir = folder.Path()});
        EXPECT_EQ(Scene::CurrentScene()->Name(), "PlayScene");
        EXPECT_EQ(Director::GetLastLevelNumber(), 1);
        // Numbers run on across packages: index 19 of the second package is level 29.
        EXPECT_EQ(LevelAt(1, 19).levelNumber, 29);
        EXPECT_TRUE(Settings().Has("first_run_time"));
        EXPECT_FALSE(device::BusyIndicator::IsShowing());

        LevelAt(0, 0).record().isClear = true;
        // The cleared level has to be saved, because the second start reads it to choose the map
        // over the first level.
        LevelAt(0, 0).SaveContext();
        Settings().SetInt("FREE_COIN_COUNT", 1);
        Settings().SetInt("REWARD_MORE_BUBBLE_COUNT", 1);
        Settings().SetString("REWARD_MORE_BUBBLE_DAY", "2026/03/03");
    });
    Game game({.dataDir = folder.Path()});
    EXPECT_EQ(Scene::CurrentScene()->Name(), "LevelScene");
    game.Wait(1);
    EXPECT_TRUE(TWSoundHelper::IsPlaying("bg_maintheme"));
    EXPECT_EQ(game.Played("bg_maintheme"), 1);
    EXPECT_EQ(Settings().GetInt("FREE_COIN_COUNT"), 1);
    // The second start raises this count from 1 to 3, since a day was stored with it, and leaves
    // the coin count as it was.
    EXPECT_EQ(Settings().GetInt("REWARD_MORE_BUBBLE_COUNT"), 3);
}

TEST(Director, SaysSoWhenTheLevelsAreUnreadable) {
    const TempDir resources;
    // These bytes take the place of the level data, so loading fails. The game is started without
    // waiting, and the test waits for the alert instead.
    ASSERT_TRUE(engine::WriteFile(resources.Path() / "Data.Root.MASTER.bin.bytes", "\xff\xff\xff"));
    Game game({.boot = Boot::NoWait, .resourcesDir = resources.Path()});
    game.ExpectLog("Data.Root.MASTER");
    ASSERT_TRUE(game.WaitUntil([] { return device::Device::Get().alerts->IsShowing(); }));
    // With no levels loaded these calls must still answer, with false or 0.
    EXPECT_FALSE(Director::IsDailyChallengeTime() || Director::ClearLastLevel());
    EXPECT_EQ(Director::GetLastLevelNumber(), 0);

    game.Wait(0.5f);
    // Back dismisses the alert, and the game then asks to quit.
    game.Back();
    EXPECT_TRUE(game.WaitUntil([] { return World::Get().IsQuitRequested(); }, 1));
}

TEST(Director, MergesOnlyPositionsThatTheMasterHas) {
    // Builds a root with one package for each number, holding that many new levels.
    const auto tree = [](std::initializer_list<int> sizes) {
        Data::Root root;
        for (const int size : sizes) {
            auto& levels = root.packages.emplace_back(std::make_shared<Data::Package>())->levels;
            for (int i = 0; i < size; ++i) levels.push_back(std::make_shared<Data::Level>());
        }
        return root;
    };
    // The master has packages of 2 and 1 levels. Position 0 of both is replaced, position 1 of the
    // first is kept because the chosen tree has none there, and the chosen tree's surplus levels
    // and third package are dropped.
    const Data::Root chosen = tree({1, 3, 1});
    Data::Root master = tree({2, 1});
    const Data::LevelPtr kept = master.packages[0]->levels[1];
    Director::OnMergeLevels(chosen, master);
    EXPECT_THAT(master.packages[0]->levels, testing::ElementsAre(chosen.packages[0]->levels[0], kept));
    EXPECT_THAT(master.packages[1]->levels, testing::ElementsAre(chosen.packages[1]->levels[0]));
}

TEST(Director, ReportsTheFirstSpendingOnce) {
    Game game;
    // The events are read back from the log, so local logging has to be on before the first
    // spending.
    Debugger::SetEnableLocalLog(true);
    Tarnwell::Wallet::Gain("coin", 10);
    Tarnwell::Wallet::Use("coin", 10);
    EXPECT_EQ(game.Logged("FirstUseCoin v1:split/1@"), 1);
    // Using exactly what was gained does not count as poor. The two uses after it do, but they
    // report it once.
    EXPECT_EQ(game.Logged("FirstCoinPoor"), 0);
    for (int i = 0; i < 2; ++i) Tarnwell::Wallet::Use("coin", 1);
    EXPECT_EQ(game.Logged("FirstUseCoin"), 1);
    EXPECT_EQ(game.Logged("FirstCoinPoor"), 1);
}

TEST(Director, OffersToRemoveAdsAfterTheSecondAndFifthInterstitial) {
    const TempDir folder;
    RunApart([&] {
        Game game({.dataDir = folder.Path()});
        LevelAt(0, 0).record().isClear = true;
        LevelAt(0, 0).SaveContext();
    });
    Game game({.dataDir = folder.Path()});
    const auto closePopups = [&] {
        // Waits after each closing too, as another popup may follow. An offer left open from the
        // round before would be counted again.
        for (game.Wait(2); Scene::IsPopupOpen(); game.Wait(2)) Scene::ClosePopup(Scene::CurrentPopup()->Name());
    };
    std::vector<int> offeredAfter;
    for (int closed = 1; closed <= 6; ++closed) {
        closePopups();
        // A closed video must not count: if it did, the second closing would already fall in round
        // 1.
        Tarnwell::Context::AdManager->OnClosed(AdManager::AdType::VIDEO);
        Tarnwell::Context::AdManager->OnClosed(AdManager::AdType::INTERSTITIAL);
        if (Scene::IsPopupOpen("AdsFreePopup")) offeredAfter.push_back(closed);
    }
    EXPECT_THAT(offeredAfter, testing::ElementsAre(2, 5));
}

TEST(Director, TheChallengeRunsFromLevel30ButNotInHourZero) {
    Game game({.boot = Boot::EngineOnly});
    Root::SetPostfix("MASTER");
    EXPECT_FALSE(Director::IsDailyChallengeTime());
    // Clearing level 29 makes level 30 the next one, which opens the challenge.
    LevelAt(1, 19).record().isClear = true;
    Director::SetDailyChallenge();
    EXPECT_TRUE(Director::IsDailyChallengeTime());

    Clock::Set({2026, 3, 5, 1});
    // The challenge was set for another day, so it has lapsed and must be set again.
    EXPECT_FALSE(Director::IsDailyChallengeTime());
    Director::SetDailyChallenge();
    Clock::Set({2026, 3, 5, 0, 59});
    // The hour from midnight is barred even though the challenge was just set for this day.
    EXPECT_FALSE(Director::IsDailyChallengeTime());

    Settings().SetInt("CHALLENGE_REACH_COUNT", 50);
    std::string bubbleDays;
    std::string completeDays;
    // The seven days run from Sunday to Saturday. Bubble missions fall on Sunday, Monday,
    // Wednesday and Friday; on the other three days a count of 50 completes the challenge.
    for (int day = 1; day <= 7; ++day) {
        Clock::Set({2026, 3, day, 15});
        bubbleDays += Director::IsBubbleMission() ? 'x' : '.';
        completeDays += Director::CompleteToDayChallenge() ? 'x' : '.';
        // On Saturday itself the answer is that same day, not the one a week later.
        EXPECT_EQ(Director::GetNextSaturday(), DateTime(2026, 3, 7));
    }
    EXPECT_EQ(bubbleDays, "xx.x.x.");
    EXPECT_EQ(completeDays, "..x.x.x");
}

TEST(Director, ReadsVersionsAndBundleIds) {
    // The score is major * 10000 + minor * 100 + patch, so 2.10.5 gives 20000 + 1000 + 5. Fewer
    // than three parts or a part that is no number gives -1, and a fourth part is ignored.
    for (const auto& [version, score] : {std::pair{"1.2.3", 10203}, {"1.2", -1}, {"1.x.3", -1}, {"2.10.5.7", 21005}}) {
        EXPECT_EQ(Director::GetVersionScore(version), score) << version;
    }
    // The publisher is the part before the last, given at least three parts.
    for (const auto& [bundle, publisher] : {std::pair{"kr.co.example.game", "example"},
                                            {"com.example.game", "example"},
                                            {"org.example", ""},
                                            {"kr.co", ""},
                                            {"com", ""}}) {
        EXPECT_EQ(Director::GetPubId(bundle), publisher) << bundle;
    }
    EXPECT_EQ(Director::EscapeURL("a b+c\n"), "a%20b%2bc%0a");
}

TEST(Director, AskingForTheMusicTwiceInAFrameStartsItOnce) {
    Game game;
    // The music from the start is stopped and given a second to end, so that the requests below
    // really have to start it.
    TWSoundHelper::StopBGM();
    game.Wait(1);
    const int playedBefore = game.Played("bg_maintheme");
    Director::BGMSetting();
    // This request comes before a frame has passed, so the first one must already be remembered.
    Director::BGMSetting();
    game.Wait(2);
    EXPECT_EQ(game.Played("bg_maintheme"), playedBefore + 1);
}

TEST(Director, WritesTheSupportMail) {
    // The id contains an ampersand, which would end the mail body early if it were not escaped as
    // %26.
    Game game({.prepare = [](auto& store) { store.SetString("DeviceUniqueId", "a&b"); }});
    Director::SendFeedback();
    EXPECT_EQ(game.Logged("mailto:support@lumora.example?subject=Lumora&body=How%20can%20we%20help%3f%0a"), 1);
    EXPECT_EQ(game.Logged("%0aadid%20%3a%20a%26b%0aappid%20%3a%20Lumora%0aapp_version%20%3a%201.0%0a"), 1);
    EXPECT_EQ(Tarnwell::Platform::Info()->recoverPoint, "support");
}

TEST(SceneGraph, ListsTheScreensThatThePlayStageHolds) {
    Game game;
    // Collects the names of the direct children of the root nodes whose name contains the
    // fragment.
    const auto membersUnder = [](std::string_view fragment) {
        std::vector<std::string> names;
        for (const Node* root : World::Get().Roots()) {
            if (root->Name().find(fragment) == std::string::npos) continue;
            for (const Node* member : root->Children()) names.push_back(member->Name());
        }
        return names;
    };
    const TWCommon::SceneGraph::EngineScene play = TWCommon::SceneGraph::Get().value().uScenes.at(1);
    EXPECT_THAT(TWCommon::SceneGraph::Get()->ToJson(),
                testing::StartsWith(R"({"uScenes":[{"name":"Loading","scenes":[],"popups":[]},{"name":"Play",)"));
    // The file and the live scene must list the same names, in whatever order.
    EXPECT_THAT(play.scenes, testing::UnorderedElementsAreArray(membersUnder(Scene::kGameSceneName)));
    EXPECT_THAT(play.popups, testing::UnorderedElementsAreArray(membersUnder(Scene::kPopupWndName)));
}

TEST(SceneGraph, NamesTheLineOfASyntaxError) {
    const TempDir resources;
    // The array is never closed, so the parser trips over the brace, the first character of the
    // third line.
    ASSERT_TRUE(engine::WriteFile(resources.Path() / "SceneGraph.txt", "{\n\"uScenes\": [\n}"));
    Game game({.boot = Boot::EngineOnly, .resourcesDir = resources.Path()});
    game.ExpectLog(" on Line:3  Col:1");
    EXPECT_FALSE(TWCommon::SceneGraph::Get());
}

}  // namespace
