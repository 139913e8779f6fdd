/*
 * Runs the bake_levels tool on a folder of numbered level files and checks the packages it makes
 * or the faults it reports. The fixture writes the input to `split` and the tool writes to `out`;
 * the results are read back with the game's own decoder and JSON reader, so the tests cover what
 * the game would load.
 */
#include <gmock/gmock.h>

#include "app/BuildInfo.h"
#include "data/codec/DataBuilder.h"
#include "data/json/JsonReader.h"
#include "engine/storage/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

using testing::HasSubstr;

class LevelPacker : public testing::Test {
protected:
    // One bubble, under the stale numbers that the editor can leave.
    void WriteLevel(int number, int row = 0) {
        // On row 0 the bubble is accepted; on a lower row with nothing above it, it floats and the
        // level is refused.
        WriteText(number, R"({"index":77,"num":77,"bubbles":[{"y":)" + std::to_string(row) +
                              R"(}],"boardCondition":{"color":[0],"starScore":[1,2,3]}})");
    }
    void WriteText(int number, const std::string& json) {
        ASSERT_TRUE(engine::WriteFile(dir / "split" / (std::to_string(number) + ".txt"), json));
    }
    ShellResult Pack() {
        // The word `trial` comes back in the names of the output: Data.Root.trial.bin.bytes and
        // text/trial.
        return RunShell(Argument(std::filesystem::path(BuildInfo::kBuildDir) / "tools/bake_levels") +
                        Argument(dir / "split") + " trial" + Argument(dir / "out") + " 2>&1");
    }

    TempDir dir;
};

TEST_F(LevelPacker, MakesPackagesOfTenThenTwentyAndNumbersThem) {
    // Fills the package of ten and the one of twenty, and leaves one level over for a third.
    for (int number = 1; number <= 31; ++number) WriteLevel(number);
    ASSERT_TRUE(Pack().succeeded);

    const auto tree = DataBuilder::Decode(engine::ReadFile(dir / "out/Data.Root.trial.bin.bytes").value());
    std::vector<size_t> sizes;
    for (const auto& package : tree->packages) sizes.push_back(package->levels.size());
    ASSERT_THAT(sizes, testing::ElementsAre(10, 20, 1));
    const Data::Level& level = *tree->packages[1]->levels[2];
    // The third level of the second package: `num` counts from 0 within the package, so 2, while
    // `index` counts from 1 over all of them, so 10 + 3 = 13. Neither keeps the 77 from the file.
    EXPECT_EQ(std::tie(level.num, level.index, level.key), std::tuple(2, 13, "packages.Episode2.levels.2"));
    // Package names count from 1, so position 2 is Episode3.
    EXPECT_EQ(tree->packages[2]->key, "packages.Episode3");
    EXPECT_EQ(tree->userdata->key, "userdata");

    const std::string lastPackage = engine::ReadFile(dir / "out/text/trial/Episode3_package.txt").value();
    EXPECT_EQ(JsonReader::Deserialize<std::vector<Data::Level>>(lastPackage).at(0).index, 31);
}

TEST_F(LevelPacker, NamesEveryBadFileAndWritesNothing) {
    WriteLevel(1, 4);
    WriteText(2, "{\n oops");
    // Level 3 is left out on purpose: the file after it turns the end of the list into a gap.
    WriteLevel(4);
    const ShellResult result = Pack();
    EXPECT_FALSE(result.succeeded);
    EXPECT_THAT(result.output, HasSubstr("1.txt: the bubble at (0,4) floats"));
    EXPECT_THAT(result.output, HasSubstr("2.txt:2:2: "));
    EXPECT_THAT(result.output, HasSubstr("3.txt: is missing"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

}  // namespace
