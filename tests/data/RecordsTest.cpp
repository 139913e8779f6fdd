/*
 * Exercises the records that levels, packages and the user keep in the settings store. A test
 * starts a Game, fetches the tree through LoadMaster, changes records in place, and lets
 * ContextPool::SaveAllContext write them as JSON under dotted keys such as the one below. Reading
 * goes the other way: a record is filled from its stored text, with defaults for what the text
 * does not give. The last two tests leave storage alone and check star totals and the steps
 * between neighbouring levels and packages.
 */
#include "data/DataContainer.h"
#include "data/levels/LevelInfo.h"
#include "data/levels/PackageInfo.h"
#include "data/records/ContextPool.h"
#include "support/Game.h"

namespace {

const std::string kSecondLevelKey = "packages.Episode1.levels.1";

// The postfix goes first, so that Data() is asked for with it already in force.
std::shared_ptr<Data::Root> LoadMaster() {
    Root::SetPostfix("MASTER");
    return Root::Data();
}

TEST(Records, SurviveARestartAsCompactJson) {
    const TempDir dir;
    // This Game is gone before the next one opens the same directory, so the values checked below
    // can only come from what was stored.
    RunApart([&] {
        Game game({.boot = Boot::EngineOnly, .dataDir = dir.Path()});
        const auto tree = LoadMaster();
        Data::Level::Record& record = tree->packages[0]->levels[1]->record();
        record.starCount = 2;
        record.bestScore = 12345;
        tree->packages[0]->record().locked = false;
        tree->userdata->record().weekendSaleStartTime = "";
        ContextPool::SaveAllContext();
    });

    Game game({.boot = Boot::EngineOnly, .dataDir = dir.Path()});
    // The whole text is compared, untouched fields included, so adding, renaming or reordering a
    // record field changes the expected string.
    EXPECT_EQ(Settings().GetString(kSecondLevelKey),
              R"({"locked":true,"isClear":false,"starCount":2,"bestScore":12345,"tryCount":0,"goodTryCount":0,)"
              R"("continueClickCount":0,"continueImpCount":0,"isFirstAttempt":true})");
    EXPECT_EQ(Settings().GetString("packages.Episode1"), R"({"isClear":false,"locked":false})");
    EXPECT_EQ(Settings().GetString("userdata"),
              R"({"isFirstPlay":false,"isOpendReview":false,"isUnlockLightningItem":false,"isUnlockRainbowItem":false,)"
              R"("isFirstBombBooster":true,"isFirstRocketBooster":true,"isFirstCoinPoor":true,"isFirstUseCoin":true,)"
              R"("isFirstBuyIAP":true,"notice":true,"useStarCount":0,"dontShowAdsFree":false,"showAdsFreeCount":0,)"
              R"("showStarterPack":false,"isOpendWeekendSale":false,"isFirstRewardMoreBubblePopup":true,)"
              R"("isFirstStoreAfterPuchase":true})");
    EXPECT_FALSE(Settings().Has("packages.Episode1.levels.0")) << "its record was never read";

    const auto tree = LoadMaster();
    EXPECT_EQ(tree->packages[0]->levels[1]->record().bestScore, 12345);
    // The user text above has no such key, so the reloaded record shows its default.
    EXPECT_EQ(tree->userdata->record().weekendSaleStartTime, "NONE");
}

TEST(Records, APartialTextKeepsTheDefaultsAndACorruptOneIsOnlyDefaults) {
    Game game({.boot = Boot::EngineOnly});
    // The pointer LoadMaster returns dies with this statement. The reference stays valid only
    // because the static Root holds the tree too.
    Data::Level& level = *LoadMaster()->packages[0]->levels[1];
    EXPECT_FALSE(level.LoadContext());

    // An unknown key is passed over, and isFirstAttempt, which is absent, keeps its default of
    // true.
    Settings().SetString(kSecondLevelKey, R"({"locked":false,"later":1})");
    EXPECT_TRUE(level.LoadContext());
    EXPECT_FALSE(level.record().locked);
    EXPECT_TRUE(level.record().isFirstAttempt);

    game.ExpectLog("is corrupt");
    // Cut-off text, two values that are not objects, and one field of the wrong type. The last
    // holds a good "locked":false, yet locked reads true: one bad field drops the whole record.
    const std::vector<std::string> corrupts{"{\"locked\":fal", "null", "[1]", R"({"locked":false,"starCount":"many"})"};
    for (const std::string& corrupt : corrupts) {
        Settings().SetString(kSecondLevelKey, corrupt);
        level.LoadContext();
        EXPECT_TRUE(level.record().locked) << corrupt;
    }
    // Each casualty is kept, once, beside the earlier ones.
    level.LoadContext();
    // The first casualty gets the bare suffix and the n-th gets -n, so corrupts[3] is at -4. The
    // extra load above met that text again and must not open a -5.
    EXPECT_EQ(Settings().GetString(kSecondLevelKey + ".unreadable"), corrupts[0]);
    EXPECT_EQ(Settings().GetString(kSecondLevelKey + ".unreadable-2"), corrupts[1]);
    EXPECT_EQ(Settings().GetString(kSecondLevelKey + ".unreadable-4"), corrupts[3]);
    EXPECT_FALSE(Settings().Has(kSecondLevelKey + ".unreadable-5"));
}

TEST(Records, ThePoolHoldsOnlyTheLivingHoldersOfTheLatestTree) {
    Game game({.boot = Boot::EngineOnly});
    const Data::LevelPtr stale = LoadMaster()->packages[0]->levels[1];
    stale->record().tryCount = 1;
    // The old level stays alive through `stale`, but its tree is no longer the latest, so its
    // record must not be saved.
    Root::Reload();
    // This copy is a temporary, gone before the save. Its 2 does not reach the original, which
    // still counts 1 below.
    Data::Level(*stale).record().tryCount = 2;

    ContextPool::SaveAllContext();
    EXPECT_FALSE(Settings().Has(kSecondLevelKey));
    EXPECT_EQ(stale->record().tryCount, 1);
}

TEST(LevelTree, StarsStopAtTheFirstLockedPackageButPerfectLevelsDoNot) {
    Game game({.boot = Boot::EngineOnly});
    const auto tree = LoadMaster();
    // Package 1 stays locked between two open ones. StarCount adds 2 + 3 from package 0 and stops,
    // leaving out the 3 of package 2. PerfectStarCount counts the levels with three stars and
    // finds one on each side of the gap.
    tree->packages[0]->record().locked = tree->packages[2]->record().locked = false;
    tree->packages[0]->levels[0]->record().starCount = 2;
    tree->packages[0]->levels[9]->record().starCount = 3;
    tree->packages[2]->levels[0]->record().starCount = 3;
    EXPECT_EQ(tree->StarCount(), 5);
    EXPECT_EQ(tree->PerfectStarCount(), 2);
}

TEST(LevelTree, StepsEndAtTheEdges) {
    Game game;
    const auto& packages = Root::Data()->packages;
    const Data::Package& first = *packages.front();
    EXPECT_EQ(LevelInfo::NextLevel(first, *first.levels[8]), first.levels[9]);
    // Level 9 is the last of its package, and the step does not carry on into the next package.
    EXPECT_EQ(LevelInfo::NextLevel(first, *first.levels[9]), nullptr);
    EXPECT_EQ(LevelInfo::PrevLevel(first, *first.levels[1]), first.levels[0]);
    EXPECT_EQ(LevelInfo::PrevLevel(first, *first.levels[0]), nullptr);
    EXPECT_EQ(PackageInfo::NextPackage(first), packages[1]);
    EXPECT_EQ(PackageInfo::NextPackage(*packages.back()), nullptr);
    EXPECT_EQ(PackageInfo::PrevPackage(*packages[2]), packages[1]);
    EXPECT_EQ(PackageInfo::PrevPackage(first), nullptr);
}

}  // namespace
