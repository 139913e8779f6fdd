/*
 * Checks the level conversions at two depths: the colour and score functions are called directly,
 * while porting, split, score and sort run through the built leveltools program. A run test fills
 * a temporary assets folder with packages or single level files, runs a conversion there and reads
 * the files back. Levels carry marks in their colours, authors or scores, so that what comes out
 * can be traced to what went in. Failed runs are tested as well, and must leave the levels as they
 * were.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/BuildInfo.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "editor/rules/LevelListFile.h"
#include "editor/rules/OneOffTools.h"
#include "engine/storage/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// A level whose colours and first bubble's colour tell which it is.
Data::Level Level(std::vector<int> colors, int firstColor = 0) {
    Data::Level level;
    // The second bubble has colour code 5 whatever the caller passes, so a recolouring that
    // reached only the first bubble would show.
    level.bubbles = {{0, 0, firstColor, 0}, {1, 0, 5, 10}};
    level.boardCondition.color = std::move(colors);
    // Starts with 5 as well, which porting has to replace along with the level's colours and
    // bubbles.
    level.boardCondition.startColor = {5, 1};
    return level;
}

// GoogleTest builds the fixture anew for each test, so no run sees the files of another.
class OneOffToolsRun : public testing::Test {
protected:
    ShellResult Run(const std::string& conversion) const {
        // The fixed seed makes a random choice of colour repeatable, and `2>&1` puts error
        // messages into the output that a failed assertion prints.
        return RunShell(Argument(fs::path(BuildInfo::kBuildDir) / "tools/leveltools") + " " + conversion +
                        " --seed 3 --assets" + Argument(dir.Path()) + " 2>&1");
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but runs on.
    void WritePackage(const fs::path& file, std::vector<Data::Level> levels) const {
        ASSERT_TRUE(LevelListFile::Write(dir / file, levels));
    }
    // `value()` throws when there is no result, so a missing package fails the test instead of
    // reading as an empty list.
    std::vector<Data::Level> ReadPackage(const fs::path& file) const { return LevelListFile::Read(dir / file).value(); }
    Data::Level ReadLevel(const fs::path& file) const {
        return JsonReader::Deserialize<Data::Level>(engine::ReadFile(dir / file).value());
    }

    TempDir dir;
};

// Code 5 is orange. Of the six codes 0 to 5, code 2 is taken when it is free, otherwise one of the
// other unused codes.
TEST(OneOffTools, ReplacesOrangeWithBlueOrAnotherUnusedColour) {
    engine::RandomStream random(1);
    EXPECT_TRUE(OneOffTools::IsOrangeColor({0, 5}));
    EXPECT_FALSE(OneOffTools::IsOrangeColor({0, 1, 2, 3, 4}));
    EXPECT_EQ(OneOffTools::ChangeColor({0, 1, 5}, random), 2);
    // With 2 in use, 3 and 4 remain and chance decides, so twenty draws check that no code already
    // in use comes back.
    for (int i = 0; i < 20; ++i) EXPECT_THAT(OneOffTools::ChangeColor({0, 1, 2, 5}, random), testing::AnyOf(3, 4));
    // With all six codes in use there is nothing to change to.
    EXPECT_EQ(OneOffTools::ChangeColor({0, 1, 2, 3, 4, 5}, random), std::nullopt);
}

TEST(OneOffTools, KeepsATableOf210ThresholdsWithinItsRules) {
    // Reads the program's real assets, so a change to the score table there also changes the
    // numbers expected below.
    const auto table = OneOffTools::SetScore(BuildInfo::kAssetsDir);
    ASSERT_EQ(table.size(), 210u);
    // 210 different whole numbers from 1 to 210 leave no gap, so size, first and last key together
    // prove that no level is missing.
    EXPECT_EQ(table.begin()->first, 1);
    EXPECT_EQ(table.rbegin()->first, 210);
    int twice = 0;
    int lowest = table.at(1)[0];
    int highest = lowest;
    for (const auto& [number, stars] : table) {
        EXPECT_TRUE(stars[0] % 100 == 0 && stars[1] % 100 == 0) << number;
        // The second threshold is double the first or 100 less: 4800 gives 9600 for level 1, but
        // 6300 gives 12500 for level 2.
        EXPECT_TRUE(stars[1] == 2 * stars[0] || stars[1] == 2 * stars[0] - 100) << number;
        // Adds 1 where the double is exact. The total of 104 leaves 106 levels with the lower
        // value.
        twice += stars[1] == 2 * stars[0];
        lowest = std::min(lowest, stars[0]);
        highest = std::max(highest, stars[0]);
    }
    EXPECT_EQ(twice, 104);
    EXPECT_EQ(lowest, 2300);
    EXPECT_EQ(highest, 23700);
    const std::pair<int, std::array<int, 2>> rows[] = {
        {1, {4800, 9600}},   {2, {6300, 12500}},    {10, {3700, 7300}},  {36, {12500, 25000}},
        {100, {4200, 8400}}, {187, {19100, 38100}}, {200, {3000, 6000}}, {210, {3200, 6400}},
    };
    for (const auto& [number, stars] : rows) EXPECT_EQ(table.at(number), stars) << number;
}

TEST_F(OneOffToolsRun, PortingRegroupsTheEpisodesWithoutOrange) {
    // 40 levels: the first three use orange, the third with every other colour too.
    for (int k = 1; k <= 38; ++k) {
        // Packages 2 to 38 hold one level each and package 1 holds three, which makes the 40.
        std::vector<Data::Level> levels{Level({0, 1})};
        if (k == 1) levels = {Level({0, 1, 5}, 5), Level({0, 1, 2, 5}, 5), Level({0, 1, 2, 3, 4, 5}, 5)};
        // The author keeps the number of the source package, which shows where a level went after
        // the regrouping.
        levels.front().author = std::to_string(k);
        WritePackage(fmt::format("Data/text/B/Episode{}_package.txt", k), levels);
    }
    const ShellResult result = Run("porting");
    ASSERT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(result.output, HasSubstr("3 -- 50 --  10 write : "));

    const auto first = ReadPackage("Data/text/B/Episode1_package.txt");
    ASSERT_EQ(first.size(), 10u);
    // The new colour takes the place of the 5 in the list, here 2 as the free blue.
    EXPECT_THAT(first[0].boardCondition.color, ElementsAre(0, 1, 2));
    EXPECT_THAT(first[0].boardCondition.startColor, ElementsAre(2, 1));
    EXPECT_EQ(first[0].bubbles[0].c, 2);
    EXPECT_EQ(first[0].bubbles[1].c, 2) << "every code 5 of the bubbles";
    // The choice between 3 and 4 is random, so it is read from the level's colours and then
    // expected on its bubble too.
    const int other = first[1].boardCondition.color.back();
    EXPECT_THAT(other, testing::AnyOf(3, 4));
    EXPECT_EQ(first[1].bubbles[0].c, other);
    // No colour is free here, so the level keeps its orange.
    EXPECT_THAT(first[2].boardCondition.color, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(first[2].bubbles[0].c, 5);
    // The three levels of package 1 come first, so index 3 holds the level of package 2.
    EXPECT_EQ(first[3].author, "2");

    const auto second = ReadPackage("Data/text/B/Episode2_package.txt");
    ASSERT_EQ(second.size(), 20u);
    // Levels are numbered from 0 within their package. This one is the 30th overall, and with two
    // extra levels in package 1 it came from package 28.
    EXPECT_EQ(second[19].num, 19);
    EXPECT_EQ(second[19].author, "28");
    EXPECT_EQ(ReadPackage("Data/text/B/Episode3_package.txt").size(), 10u);
    EXPECT_FALSE(fs::exists(dir / "Data/text/B/Episode4_package.txt")) << "its levels have moved forward";
}

TEST_F(OneOffToolsRun, SplitWritesEachLevelAsANumberedFile) {
    // Eleven packages tell numeric order from alphabetical order, in which 10 and 11 would come
    // before 2 and file 12 would not hold colour 11.
    for (int k = 1; k <= 11; ++k) {
        std::vector<Data::Level> levels{Level({k})};
        // The extra level moves later ones up by one: package 2 fills files 2 and 3, and package
        // 11 ends up in file 12.
        if (k == 2) levels.push_back(Level({0}, 3));
        WritePackage(fmt::format("Data/text/D/Episode{}_package.txt", k), levels);
    }
    const ShellResult result = Run("split");
    ASSERT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(ReadLevel("Data/text/D/split/2.txt").boardCondition.color, ElementsAre(2));
    EXPECT_EQ(ReadLevel("Data/text/D/split/3.txt").bubbles[0].c, 3);
    EXPECT_THAT(ReadLevel("Data/text/D/split/12.txt").boardCondition.color, ElementsAre(11));
    EXPECT_FALSE(fs::exists(dir / "Data/text/D/split/13.txt"));
}

TEST_F(OneOffToolsRun, ScoreSetsTheThresholdsBelowWhichTheFirstStarMustLie) {
    fs::create_directories(dir / "Data/text");
    fs::copy_file(fs::path(BuildInfo::kAssetsDir) / "Data/text/star_scores.csv", dir / "Data/text/star_scores.csv");
    for (int n = 1; n <= 210; ++n) {
        Data::Level level = Level({0});
        level.boardCondition.starScore = {1000, 2000, 3000};
        // Equals the table's first threshold for level 1, the edge at which the first star no
        // longer lies below the second.
        if (n == 1) level.boardCondition.starScore = {4800, 0, 0};
        if (n == 2) level.boardCondition.starScore = {};
        ASSERT_TRUE(engine::WriteFile(dir / fmt::format("Data/text/A/split/{}.txt", n), JsonWriter::Serialize(level)));
    }
    // Hides the last level. Level 1 must still be unchanged after the failed run, so nothing may
    // be written before the whole set is known to be there.
    fs::rename(dir / "Data/text/A/split/210.txt", dir / "Data/text/A/split/gone");
    EXPECT_FALSE(Run("score").succeeded);
    EXPECT_THAT(ReadLevel("Data/text/A/split/1.txt").boardCondition.starScore, ElementsAre(4800, 0, 0));

    fs::rename(dir / "Data/text/A/split/gone", dir / "Data/text/A/split/210.txt");
    const ShellResult result = Run("score");
    ASSERT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(result.output, HasSubstr("1 레벨 starScore1이 starScore2보다 크거나 같습니다."));
    EXPECT_THAT(result.output, HasSubstr("36 star2 : 12500 star3 : 25000"));
    // The table's pair fills the second and third star. The first, 4800, is not below 4800 and
    // comes out 1000 lower, at 3800.
    EXPECT_THAT(ReadLevel("Data/text/A/split/1.txt").boardCondition.starScore, ElementsAre(3800, 4800, 9600));
    // A first star below the second stays as it is, even at 0.
    EXPECT_THAT(ReadLevel("Data/text/A/split/2.txt").boardCondition.starScore, ElementsAre(0, 6300, 12500));
    EXPECT_THAT(ReadLevel("Data/text/A/split/210.txt").boardCondition.starScore, ElementsAre(1000, 3200, 6400));
}

TEST_F(OneOffToolsRun, ChangesNothingWhenASourceIsMissing) {
    // A single package is too few for porting and split alike. Its colour 5 would be replaced if
    // porting wrote anything before it gave up.
    WritePackage("Data/text/B/Episode1_package.txt", {Level({5})});
    EXPECT_FALSE(Run("porting").succeeded);
    EXPECT_THAT(ReadPackage("Data/text/B/Episode1_package.txt")[0].boardCondition.color, ElementsAre(5));
    EXPECT_FALSE(Run("split").succeeded);
    EXPECT_FALSE(fs::exists(dir / "Data/text/D/split"));
    EXPECT_EQ(Run("sort").succeeded, false);
}

}  // namespace
