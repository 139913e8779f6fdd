/*
 * Pins the level report down to its exact text: the header, one line per level, and the warnings
 * for bubble types that have no column. Packages come through a reader function, here backed by a
 * map of names to JSON, so most tests need no files. The remaining ones check that the report is
 * written only after every package could be read, and which folder the reader of a data set looks
 * in.
 */
#include <gmock/gmock.h>

#include <map>

#include "board/bubble/BubbleType.h"
#include "editor/rules/LevelReport.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "support/TempDir.h"

namespace {

using enum BubbleType;
using testing::HasSubstr;

// Seven columns describe the level, twenty count bubble types, and the last collects the types
// without a column as name:count/.
constexpr const char* kHeader =
    "Episode Num,Level Num,mode,move,color,bubble,bubble row,기본버블,러버덕,물폭탄,스피너,복제버블,비치공,레고,로프,"
    "가시버블,퓨전버블,꿀,턴가시버블,변신버블,두꺼비,나뭇잎,날개,플러스&마이너스버블,벌,피냐타,무당벌레,기타버블\n";

// Builds a JSON array from cells given as x, y, colour and type; doubled braces are how fmt writes
// a literal one.
std::string Bubbles(const std::vector<std::tuple<int, int, int, BubbleType>>& cells) {
    std::string text;
    for (const auto& [x, y, c, t] : cells) {
        text += (text.empty() ? "" : ",") + fmt::format(R"({{"x":{},"y":{},"c":{},"t":{}}})", x, y, c, TypeCode(t));
    }
    return "[" + text + "]";
}

// The first level of the report's own example: all clear, 40 moves, four colours, two rows.
const std::string kExampleLevel = R"({"bubbles":)" +
                                  Bubbles({{0, 0, 0, Normal},
                                           {1, 0, 0, Normal},
                                           {2, 0, 0, Normal},
                                           {3, 0, 21, Normal},
                                           {0, 1, 0, Cloud},
                                           {1, 1, 0, Cloud}}) +
                                  R"(,"boardCondition":{"color":[0,1,2,3],"moveCount":40}})";

class LevelReport : public testing::Test {
protected:
    // The lambda looks into the fixture's map at each call, so a test may change the files after
    // making a reader. An unknown name gives nullopt, which stands for a missing package.
    PackageReader Reader() const {
        return [this](const std::string& name) -> std::optional<std::string> {
            const auto file = files.find(name);
            if (file == files.end()) return std::nullopt;
            return file->second;
        };
    }

    // Two empty entries announce two episodes, read under the names Episode1_package and
    // Episode2_package; a test adds those itself.
    std::map<std::string, std::string> files{{"packages", "[{},{}]"}};
};

TEST_F(LevelReport, WritesALineForEachLevelNumberedAcrossThePackages) {
    std::string second = "[";
    for (int i = 0; i < 9; ++i) second += R"({"boardCondition":{"moveCount":30}},)";
    files["Episode1_package"] = "[" + kExampleLevel + "]";
    files["Episode2_package"] =
        "[" + std::string(R"({"isSpinner":true,"rubberDuckCount":2,"boardCondition":{"color":[0,1],"moveCount":25},)") +
        R"("bubbles":)" +
        Bubbles({{5, 6, 0, Spinner},
                 {4, 6, 99, Normal},
                 {5, 5, 1, RubberDuck},
                 {6, 5, 0, SpikeDisable},
                 {7, 5, 0, MinusTurn},
                 {8, 5, 0, FrogClose},
                 {4, 7, 0, Bomb},
                 {5, 7, 10, Normal}}) +
        R"(,"covers":)" + Bubbles({{4, 6, 0, FrogClose}, {5, 5, 0, Honey}, {6, 5, 0, SpikeDisable}}) +
        R"(,"creators":)" + Bubbles({{4, 7, 0, Bee}}) +
        "},"
        R"({"rubberDuckCount":1,"bubbles":)" +
        Bubbles({{0, 0, 0, RubberDuck}}) + "}]";

    std::vector<std::string> warnings;
    engine::Log::SetListener([&](engine::Severity severity, std::string_view text) {
        if (severity == engine::Severity::Warning) warnings.emplace_back(text);
    });
    // Level numbers run on over the packages: 1, then 2 and 3 in the second. Colours 21 and 10 on
    // a normal bubble count in the fusion column, not the basic one. The second level has 8 in the
    // bubble layer, and its lowest bubble in row 7 makes 8 rows. FrogClose and SpikeDisable stand
    // on two layers each, counted once in their column and once in the last. The third level has
    // no board condition and so shows 40 moves and no colours.
    EXPECT_EQ(MakeLevelInfo(Reader()),
              std::string(kHeader) +
                  "1,1,all clear,40,4,6,2,3,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,Cloud:2/\n"
                  "2,2,spinner,25,2,8,8,1,1,0,1,0,0,0,0,0,1,1,1,0,1,0,0,1,1,0,0,FrogClose:1/,Bomb:1/,SpikeDisable:1/\n"
                  "2,3,collect,40,0,1,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
    // The listener refers to the local list of warnings, so it has to go before the test returns.
    engine::Log::SetListener({});
    EXPECT_THAT(warnings, testing::ElementsAre("추가하세요 : Cloud", "추가하세요 : FrogClose", "추가하세요 : Bomb",
                                               "추가하세요 : SpikeDisable"));
}

TEST_F(LevelReport, GivesAnEmptyLevelBubbleRowZero) {
    files["packages"] = "[{}]";
    files["Episode1_package"] = "[{}]";
    EXPECT_THAT(MakeLevelInfo(Reader()).value(), testing::EndsWith("\n1,1,all clear,40,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                                                   "0,0,0,0,0,0,0,0,0\n"));
}

TEST_F(LevelReport, WritesNothingWhenAPackageIsMissing) {
    files["Episode1_package"] = "[" + kExampleLevel + "]";
    const TempDir dir;
    const auto out = LevelInfoPath(dir / "Assets", "tamskA");
    EXPECT_EQ(out, dir / "Assets/../LevelInfo/LevelInfotamskA.csv");
    EXPECT_FALSE(WriteLevelInfo(Reader(), out));
    // Broken JSON stops the report just as a missing package does, and no folder is left behind.
    // An empty package, further down, is fine and simply adds no lines.
    files["Episode2_package"] = "[{";
    EXPECT_FALSE(WriteLevelInfo(Reader(), out));
    EXPECT_FALSE(std::filesystem::exists(dir / "LevelInfo"));

    files["Episode2_package"] = "[]";
    ASSERT_TRUE(WriteLevelInfo(Reader(), out));
    EXPECT_THAT(engine::ReadFile(dir / "LevelInfo/LevelInfotamskA.csv").value(), HasSubstr("\n1,1,all clear,40,"));
}

TEST_F(LevelReport, ReadsTheDataSetsOwnFolder) {
    const TempDir dir;
    ASSERT_TRUE(engine::WriteFile(dir / "Data/text/tamskA/packages.txt", "[]"));
    ASSERT_TRUE(engine::WriteFile(dir / "Data/text/packages.txt", "[{}]"));
    EXPECT_EQ(DataSetPackageReader(dir.Path(), "tamskA")("packages"), "[]");
    EXPECT_EQ(DataSetPackageReader(dir.Path(), "")("packages"), "[{}]");
    // A data set without the file gives nothing, although Data/text has one: there is no falling
    // back to the common folder.
    EXPECT_EQ(DataSetPackageReader(dir.Path(), "MASTER")("packages"), std::nullopt);
}

TEST(LevelReportRules, NamesTheMode) {
    Data::Level level;
    EXPECT_EQ(GetMode(level), "all clear");
    // The goals build up on one level to show their rank: a duck target beats all clear, and the
    // spinner flag beats the duck target.
    level.rubberDuckCount = 3;
    EXPECT_EQ(GetMode(level), "collect");
    level.isSpinner = true;
    EXPECT_EQ(GetMode(level), "spinner");
    EXPECT_EQ(LevelInfoQuestion().negative, "취소");
}

}  // namespace
