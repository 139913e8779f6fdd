/*
 * Checks how a data set is chosen, loaded, toggled and saved. Expectations come from decoding the
 * baked files themselves, so they hold when the level data changes, and the move count of the
 * first level serves as the fingerprint that tells one set from another. Root keeps the chosen
 * postfix and the loaded tree as shared state, so tests set the postfix before they load or save.
 */
#include "app/BuildInfo.h"
#include "data/DataContainer.h"
#include "data/DataSetLoader.h"
#include "data/codec/DataBuilder.h"
#include "engine/storage/Files.h"
#include "support/Game.h"

namespace {

std::string BakedBytes(const std::string& set) {
    return engine::ReadFile(std::filesystem::path(BuildInfo::kBakedDir) / DataBuilder::FileName(set)).value();
}

int FirstMoveCount(const Data::Root& tree) {
    return tree.packages.at(0)->levels.at(0)->boardCondition.moveCount;
}

int BakedFirstMoveCount(const std::string& set) {
    return FirstMoveCount(*DataBuilder::Decode(BakedBytes(set)));
}

TEST(DataSet, AnUnlistedChoiceIsDrawnAgainAndMergedOverMaster) {
    // The fingerprint works only while the two sets differ in it; otherwise the checks below would
    // pass whichever set was loaded.
    ASSERT_NE(BakedFirstMoveCount("tamskA"), BakedFirstMoveCount("MASTER"));
    // The choice is planted in the settings before the boot reads them.
    Game game({.prepare = [](auto& store) { store.SetString("DataSet", "MASTER"); }});
    EXPECT_EQ(Settings().GetString("DataSet"), "tamskA");
    EXPECT_EQ(Root::GetPostfix(), "tamskA");
    EXPECT_EQ(FirstMoveCount(*Root::Data()), BakedFirstMoveCount("tamskA"));
    // The package count is the master's, which shows that merging tamskA leaves the master's
    // packages in place.
    EXPECT_EQ(Root::Data()->packages.size(), DataBuilder::Decode(BakedBytes("MASTER"))->packages.size());
}

TEST(DataSet, MasterIsPlayedWhenTheChosenSetIsTruncated) {
    const TempDir resources;
    // The first 500 bytes end in the middle of the data, so decoding fails. This directory holds
    // no master, yet the baked one is still found and played.
    ASSERT_TRUE(engine::WriteFile(resources / DataBuilder::FileName("tamskA"), BakedBytes("tamskA").substr(0, 500)));
    Game game({.resourcesDir = resources.Path(), .expectedLogs = {"Data.Root.tamskA.bin cannot be decoded"}});
    EXPECT_EQ(FirstMoveCount(*Root::Data()), BakedFirstMoveCount("MASTER"));
}

TEST(DataSet, TheChosenSetNeverPassesForAnUnreadableMaster) {
    const TempDir resources;
    // Both bytes have the continuation bit set, so they form a number that never ends. Without a
    // master to merge over, no tree may be left behind, even though another set was asked for.
    ASSERT_TRUE(engine::WriteFile(resources / DataBuilder::FileName("MASTER"), "\xff\xff"));
    Game game({.boot = Boot::EngineOnly, .resourcesDir = resources.Path()});
    game.ExpectLog("Data.Root.MASTER.bin cannot be decoded");
    DataSetLoader::LoadInternal("tamskA");
    EXPECT_EQ(Root::Data(), nullptr);
}

TEST(DataSet, ToggleWrapsWithinTheListAndLeavesAnyOtherSetForMaster) {
    Game game({.boot = Boot::EngineOnly});
    for (const auto& [from, to] : {std::pair{"tamskA", "tamskA"}, {"other", "MASTER"}}) {
        Root::SetPostfix(from);
        std::string seen;
        // The callback must see the new postfix, so the switch has to be finished before it runs.
        DataSetLoader::Toggle([&] { seen = Root::GetPostfix(); });
        EXPECT_EQ(seen, to);
    }
    // Toggling changes the postfix for now but leaves the stored choice alone.
    EXPECT_FALSE(Settings().Has("DataSet"));
}

TEST(DataSet, TheSourceFormIsThePackersUnlessTheDesignersHaveTheirOwn) {
    const TempDir assets;
    Game game({.boot = Boot::EngineOnly, .assetsDir = assets.Path()});
    Root::SetPostfix("MASTER");
    // The assets directory is still empty here, so the tree comes from the packer's text. Zeros
    // are kept because the baked file has them. Comparing inside EXPECT_TRUE stops a failure from
    // printing the whole binary.
    EXPECT_TRUE(DataBuilder::Encode(*Root::Load(), MessageWriter::Zeros::Keep) == BakedBytes("MASTER"));

    // Replacing one linked text is enough: the package still comes from the packer's form, and its
    // levels from this file.
    ASSERT_TRUE(engine::WriteFile(assets / "Data/text/MASTER/Episode1_package.txt", R"([{"author":"mine"}])"));
    EXPECT_EQ(Root::Load()->packages.at(0)->levels.at(0)->author, "mine");
}

TEST(DataSet, SaveBinaryWritesWhatThePackerDoes) {
    const TempDir assets;
    Game game({.boot = Boot::EngineOnly, .assetsDir = assets.Path()});
    Root::SetPostfix("tamskA");
    Root::SaveBinary(Root::Data());

    const auto file = assets / "Data/Resources/Data.Root.tamskA.bin.bytes";
    EXPECT_TRUE(engine::ReadFile(file) == BakedBytes("tamskA"));
    const auto loaded = Root::LoadBinaryFromFile(file);
    // This compares the pointers, not the contents: the tree just loaded is the one that
    // Root::Data() now hands out.
    EXPECT_EQ(loaded, Root::Data());
}

}  // namespace
