/*
 * Checks how patterns are stacked into levels and how packages of such levels are built, stored
 * and drawn from. The first tests call the stacking directly with small patterns and fixed seeds,
 * then with the shipped ones; the fixture tests run the generator on a temporary folder that holds
 * copies of the four pattern packages. Levels are mostly compared as sets of columns per row, with
 * the parity of the row beside them, since odd rows are one cell shorter. In the generator tests
 * the packages must be made before a draw can succeed.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/BuildInfo.h"
#include "board/bubble/BubbleType.h"
#include "data/levels/LevelChecks.h"
#include "editor/rules/Generators.h"
#include "editor/rules/LevelGenerator.h"
#include "editor/rules/LevelListFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

using Row = std::set<int>;  // The columns of a row that hold a bubble.

// Each pair is a cell, x before y; colour and type stay 0. The stacked level must turn that colour
// into 99, which the tests below look for.
Data::Level Pattern(std::vector<std::pair<int, int>> cells) {
    Data::Level level;
    for (const auto& [x, y] : cells) level.bubbles.push_back({x, y, 0, 0});
    return level;
}

// A row without bubbles gets no key. That is why the last key plus one equals the number of keys
// exactly when no row from 0 down is skipped.
std::map<int, Row> RowsOf(const Data::Level& level) {
    std::map<int, Row> rows;
    for (const Data::Bubble& b : level.bubbles) rows[b.y].insert(b.x);
    return rows;
}

// Even rows have 11 cells, x from 0 to 10, and odd rows 10, x from 0 to 9.
Row FullRow(int y) {
    Row row;
    for (int x = 0; x < 11 - y % 2; ++x) row.insert(x);
    return row;
}

std::vector<Data::Level> ShippedPatterns(std::string_view name) {
    return LevelListFile::Read(PatternPackagePath(BuildInfo::kAssetsDir, name)).value();
}

// Four patterns give four packages of their own and six pairs, ten in all. A pair has one spelling
// only: quad_ver exists, ver_quad does not.
TEST(Generators, NamesTheTenPackagesWithTheEarlierPatternFirst) {
    EXPECT_THAT(GeneratorKeys(), ElementsAre("hexa", "hexa_quad", "hexa_tri", "hexa_ver", "quad", "quad_tri",
                                             "quad_ver", "tri", "tri_ver", "ver"));
    EXPECT_EQ(GeneratorPackagePath("Assets", "tri_ver"), "Assets/Data/text/generator_tri_ver_package.txt");
}

TEST(Generators, StacksFourToSixPatternsRowBelowRowOnTheirOwnParity) {
    struct Case {
        std::vector<Data::Level> patterns;
        std::vector<Row> first;   // Rows that only the first pattern brings.
        std::vector<Row> repeat;  // The rows of each pattern.
    };
    // Starting in row 1, a pattern needs a full row above it on an even board row; starting in row 0 on an odd one.
    const Case cases[] = {
        {{Pattern({{3, 1}, {4, 1}, {3, 2}})}, {FullRow(0)}, {{3, 4}, {3}}},
        {{Pattern({{3, 0}, {4, 1}})}, {}, {{3}, {4}}},
        {{Pattern({{2, 0}})}, {}, {{2}, FullRow(1)}},
    };
    // Collects how many patterns each draw stacked; over the 60 draws 4, 5 and 6 must all turn up,
    // and nothing else.
    std::set<size_t> counts;
    for (const Case& c : cases) {
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            engine::RandomStream random(seed);
            const Data::Level level = GetPatternLevel(c.patterns, random);
            const auto rows = RowsOf(level);
            ASSERT_EQ(rows.rbegin()->first + 1, static_cast<int>(rows.size())) << "no row is skipped";
            // Undoes the stacking to find the count. Four patterns of two rows under one full row
            // make 9 rows: (9 - 1 + 1) / 2 = 4. The one-row pattern needs a full row between two
            // copies but none after the last, so four of them make 7 rows: (7 + 1) / 2 = 4. The
            // added 1 makes up for that missing row, and integer division drops it in the other
            // cases.
            counts.insert((rows.size() - c.first.size() + 1) / c.repeat.size());
            for (const auto& [y, row] : rows) {
                const size_t i = static_cast<size_t>(y);
                // After the opening rows the two repeat rows alternate. In the first case board
                // row 3 gives (3 - 1) % 2 = 0, so it must be the pattern's upper row, columns 3
                // and 4.
                const Row& expected = i < c.first.size() ? c.first[i] : c.repeat[(i - c.first.size()) % 2];
                EXPECT_EQ(row, expected) << "row " << y;
            }
            EXPECT_TRUE(std::ranges::all_of(level.bubbles, [](auto& b) { return b.c == 99 && b.t == 0; }));
        }
    }
    EXPECT_THAT(counts, ElementsAre(4, 5, 6));
}

TEST(Generators, StartsNoPatternBelowRow40) {
    // A column of 20 rows from row 0 starts again at rows 20 and 40; one of 30 only at row 30.
    for (const int height : {20, 30}) {
        std::vector<std::pair<int, int>> column;
        for (int y = 0; y < height; ++y) column.emplace_back(0, y);
        for (std::uint64_t seed = 0; seed < 10; ++seed) {
            engine::RandomStream random(seed);
            // Both heights end at 60 bubbles: three columns of 20, or two of 30, as a third would
            // have to start at row 60. The limit thus holds whether 4, 5 or 6 patterns were asked
            // for.
            EXPECT_EQ(GetPatternLevel({Pattern(column)}, random).bubbles.size(), 60u) << height;
        }
    }
}

TEST(Generators, GivesARoughLevelToFinish) {
    engine::RandomStream random(1);
    // The pattern brings cells only. Colours, moves and star scores are starting values that the
    // designer is expected to replace.
    const Data::Level level = GetPatternLevel({Pattern({{0, 0}})}, random);
    EXPECT_THAT(level.boardCondition.color, ElementsAre(0));
    EXPECT_THAT(level.boardCondition.starScore, ElementsAre(2000, 4000, 6000));
    EXPECT_THAT(level.boardCondition.startColor, IsEmpty());
    EXPECT_EQ(level.boardCondition.moveCount, 40);
    EXPECT_THAT(level.covers, IsEmpty());
    EXPECT_FALSE(level.isSpinner);
}

TEST(Generators, ShipPackagesOfFiveToEightPatternsListedRowByRow) {
    for (const std::string_view name : patternNames) {
        const auto patterns = ShippedPatterns(name);
        EXPECT_GE(patterns.size(), 5u) << name;
        EXPECT_LE(patterns.size(), 8u) << name;
        for (size_t i = 0; i < patterns.size(); ++i) {
            const auto& bubbles = patterns[i].bubbles;
            const std::string where = std::string(name) + " " + std::to_string(i + 1);
            ASSERT_FALSE(bubbles.empty()) << where;
            // Patterns may start in row 0 or 1 only, the two parities that the stacking tells
            // apart.
            EXPECT_LE(bubbles.front().y, 1) << where;
            std::set<std::pair<int, int>> cells;
            for (size_t j = 0; j < bubbles.size(); ++j) {
                const Data::Bubble& b = bubbles[j];
                EXPECT_TRUE(b.x >= 0 && b.x < 11 - b.y % 2) << where << " at " << b.x << "," << b.y;
                EXPECT_TRUE(cells.emplace(b.x, b.y).second) << where << " twice " << b.x << "," << b.y;
                // Within a row x must rise, and from one bubble to the next y may stay or grow by
                // 1. Together this rules out skipped rows and makes the first bubble the topmost.
                if (j > 0) {
                    const int step = b.y - bubbles[j - 1].y;
                    EXPECT_TRUE(step == 0 || step == 1) << where << " row " << b.y;
                    EXPECT_TRUE(step == 1 || b.x > bubbles[j - 1].x) << where << " row " << b.y;
                }
            }
        }
    }
}

// Every row of a drawn level is a full row or a row of a pattern, and nothing hangs in the air.
TEST(Generators, DrawFromTheShippedPatternsLevelsThatHold) {
    std::vector<Data::Level> all;
    // The parity belongs to the key because the same columns lie half a cell apart on odd and even
    // rows, and a pattern may only be moved by an even number of rows.
    std::set<std::pair<int, Row>> patternRows;  // By parity.
    for (const std::string_view name : patternNames) {
        for (const Data::Level& pattern : ShippedPatterns(name)) {
            all.push_back(pattern);
            for (const auto& [y, row] : RowsOf(pattern)) patternRows.emplace(y % 2, row);
        }
    }
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        engine::RandomStream random(seed);
        const Data::Level level = GetPatternLevel(all, random);
        EXPECT_THAT(FindLevelFaults(level), IsEmpty()) << "seed " << seed;
        const auto rows = RowsOf(level);
        EXPECT_EQ(rows.rbegin()->first + 1, static_cast<int>(rows.size())) << "seed " << seed;
        for (const auto& [y, row] : rows) {
            EXPECT_TRUE(row == FullRow(y) || patternRows.contains({y % 2, row})) << "seed " << seed << " row " << y;
        }
    }
}

TEST(Generators, ScoresTheFirstStarByTheBubblesAlone) {
    Data::Level level;
    // Thirty normal bubbles and two ducks stand in the bubble layer; the honey and the bee are
    // added in the other two layers to show that these leave the score alone.
    for (int i = 0; i < 30; ++i) level.bubbles.push_back({i % 11, i / 11, 0, TypeCode(BubbleType::Normal)});
    level.bubbles.push_back({0, 3, 0, TypeCode(BubbleType::RubberDuck)});
    level.bubbles.push_back({1, 3, 0, TypeCode(BubbleType::RubberDuck)});
    level.covers.push_back({0, 0, 0, TypeCode(BubbleType::Honey)});
    level.creators.push_back({1, 0, 0, TypeCode(BubbleType::Bee)});
    EXPECT_EQ(GetStar1Score(level), 400);
    EXPECT_EQ(GetStar1Score(Data::Level()), 0);
}

// Gives each test its own folder with copies of the pattern packages, so packages can be written
// and inputs deleted without touching the shipped assets.
class LevelGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string_view name : patternNames) {
            // copy_file does not create folders, so the parent has to exist first; asking for it
            // again for the next name does no harm.
            fs::create_directories(PatternPackagePath(dir.Path(), name).parent_path());
            fs::copy_file(PatternPackagePath(BuildInfo::kAssetsDir, name), PatternPackagePath(dir.Path(), name));
        }
    }
    // Reads the package from disk, past whatever a generator keeps in memory. Tests rely on that
    // difference to tell a rebuilt package from a kept one.
    std::vector<Data::Level> Package(std::string_view key) const {
        return LevelListFile::Read(GeneratorPackagePath(dir.Path(), key)).value();
    }

    TempDir dir;
    // The fixture is built anew for each test, so every one starts from the same seed; within a
    // test the stream moves on, and a second build draws other levels.
    engine::RandomStream random{7};
};

TEST_F(LevelGeneratorTest, MakesTenPackagesOfThirtyFromTheirPatterns) {
    ASSERT_TRUE(LevelGenerator(dir.Path()).MakeGeneratorPackages(random));
    for (const std::string& key : GeneratorKeys()) EXPECT_EQ(Package(key).size(), 30u) << key;

    // Each package is drawn from its own patterns: by the rows that only one pattern package has.
    std::map<std::pair<int, Row>, std::set<std::string_view>> packagesOf;
    // Turns the packages round: for each row and parity, the names of the patterns that contain
    // it. Only rows with a single name can prove where a level came from.
    for (const std::string_view name : patternNames) {
        for (const Data::Level& pattern : ShippedPatterns(name)) {
            for (const auto& [y, row] : RowsOf(pattern)) packagesOf[{y % 2, row}].insert(name);
        }
    }
    std::map<std::string_view, std::set<std::pair<int, Row>>> ownRows;
    for (const auto& [row, names] : packagesOf) {
        if (names.size() == 1) ownRows[*names.begin()].insert(row);
    }
    std::map<std::string_view, int> seen;
    for (const std::string& key : {"quad_ver", "quad"}) {
        for (const Data::Level& level : Package(key)) {
            for (const auto& [y, row] : RowsOf(level)) {
                // contains() adds 0 or 1, so this counts the telltale rows of each pattern.
                // Drawing from quad_ver and quad must find rows of quad and ver, and none of hexa
                // or tri.
                for (const std::string_view name : patternNames) seen[name] += ownRows[name].contains({y % 2, row});
            }
        }
    }
    EXPECT_GT(seen["quad"], 0);
    EXPECT_GT(seen["ver"], 0);
    EXPECT_EQ(seen["hexa"], 0);
    EXPECT_EQ(seen["tri"], 0);
}

TEST_F(LevelGeneratorTest, DrawsFromTheChosenPackageAsReadAtTheFirstDraw) {
    LevelGenerator generator(dir.Path());
    ASSERT_TRUE(generator.MakeGeneratorPackages(random));
    std::vector<Data::Level> quadVer = Package("quad_ver");
    for (int i = 0; i < 20; ++i) {
        const Data::LevelPtr level = generator.DrawGeneratorLevel(GENERATOR_PACKAGE_NAME::QUAD_VER, random);
        ASSERT_TRUE(level);
        EXPECT_TRUE(std::ranges::any_of(quadVer, [&](auto& candidate) { return candidate.bubbles == level->bubbles; }));
    }
    std::set<Data::LevelPtr> drawn;
    // 300 levels in ten packages, drawn 600 times: even draws would reach about 260 different
    // ones, so 200 leaves room for chance while a draw stuck on a few packages fails.
    for (int i = 0; i < 600; ++i) drawn.insert(generator.DrawGeneratorLevel(GENERATOR_PACKAGE_NAME::ALL, random));
    EXPECT_GT(drawn.size(), 200u) << "of 300";

    // A rebuild is not drawn from until the generator is made again; the kept objects themselves are handed out.
    ASSERT_TRUE(generator.MakeGeneratorPackages(random));
    std::set<Data::LevelPtr> kept;
    for (int i = 0; i < 100; ++i) {
        const Data::LevelPtr level = generator.DrawGeneratorLevel(GENERATOR_PACKAGE_NAME::QUAD_VER, random);
        EXPECT_TRUE(std::ranges::any_of(quadVer, [&](auto& candidate) { return candidate.bubbles == level->bubbles; }));
        // The set holds on to each pointer, so copies would give 100 different addresses. At most
        // 30 means that the same objects come back, and a change made to one would be seen by
        // later draws.
        kept.insert(level);
    }
    EXPECT_LE(kept.size(), 30u);
}

TEST_F(LevelGeneratorTest, KeepsNoPackagesWhenOneIsMissing) {
    LevelGenerator generator(dir.Path());
    EXPECT_FALSE(generator.DrawGeneratorLevel(GENERATOR_PACKAGE_NAME::ALL, random));
    ASSERT_TRUE(generator.MakeGeneratorPackages(random));
    fs::remove(GeneratorPackagePath(dir.Path(), "ver"));
    // The hexa package itself is still on disk, yet the draw fails: the ten are taken together or
    // not at all.
    EXPECT_FALSE(generator.DrawGeneratorLevel(GENERATOR_PACKAGE_NAME::HEXA, random)) << "half a cache";
    EXPECT_EQ(LevelGenerator::NoLevelAlert().title, "Generator 레벨이 없습니다.");
}

TEST_F(LevelGeneratorTest, WritesNothingWithoutAllFourPatternPackages) {
    fs::remove(PatternPackagePath(dir.Path(), "tri"));
    EXPECT_FALSE(LevelGenerator(dir.Path()).MakeGeneratorPackages(random));
    EXPECT_FALSE(LevelGenerator(dir.Path()).MakeRandomLevel(random));
    // The hexa package needs only the hexa pattern, which is present. That it was not written
    // shows that all four patterns are read before the first file goes out.
    EXPECT_FALSE(fs::exists(GeneratorPackagePath(dir.Path(), "hexa")));
}

TEST_F(LevelGeneratorTest, StacksARandomLevelFromAllPatterns) {
    // No generator packages have been made in this folder, so a random level needs the pattern
    // packages alone.
    const Data::LevelPtr level = LevelGenerator(dir.Path()).MakeRandomLevel(random);
    ASSERT_TRUE(level);
    EXPECT_THAT(FindLevelFaults(*level), IsEmpty());
}

}  // namespace
