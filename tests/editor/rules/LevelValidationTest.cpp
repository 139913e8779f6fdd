/*
 * Checks the rules that decide whether a level may be saved, each by the exact alerts it raises.
 * Small boards are built by helpers and passed in with the clear type chosen in the panel, which
 * is separate from the goal stored in the level. All shipped levels must pass, then come sound and
 * faulty examples. The last tests cover the refusal of the duck brush and the star check, which do
 * not go through the validation.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/BuildInfo.h"
#include "board/bubble/BubbleType.h"
#include "data/json/JsonReader.h"
#include "editor/rules/LevelValidation.h"
#include "engine/storage/Files.h"

// Lets a failed comparison show title and message. It stands outside the unnamed namespace because
// gtest finds it by argument lookup, in the namespace of the alert type.
void PrintTo(const EditorAlert& alert, std::ostream* out) {
    *out << alert.title << " / " << alert.message;
}

namespace {

using enum BubbleType;
using testing::ElementsAre;
using testing::IsEmpty;

Data::Bubble At(int x, int y, int color, BubbleType type = Normal) {
    return {x, y, color, TypeCode(type)};
}

// Only bubbles and colours are set; goal, covers and creators keep their defaults, so a case shows
// just what it is about.
Data::Level Level(std::vector<Data::Bubble> bubbles, std::vector<int> colors) {
    Data::Level level;
    level.bubbles = std::move(bubbles);
    level.boardCondition.color = std::move(colors);
    return level;
}

EditorAlert Alert(std::string title, std::string message) {
    return {.title = std::move(title), .message = std::move(message)};
}

// The goal that the panel shows for a level read from its file.
EditClearType ClearTypeOf(const Data::Level& level) {
    // The spinner flag is asked first, so a level with both a spinner and a duck target counts as
    // a spinner level.
    if (level.isSpinner) return EditClearType::Spinner;
    return level.rubberDuckCount > 0 ? EditClearType::CollectRubberDuck : EditClearType::AllBurst;
}

TEST(LevelValidation, PassesEveryShippedLevel) {
    int count = 0;
    for (const auto& dataSet :
         std::filesystem::directory_iterator(std::filesystem::path(BuildInfo::kAssetsDir) / "Data/text")) {
        // Only data sets with a split folder hold one file per level; other entries are passed
        // over.
        if (!std::filesystem::is_directory(dataSet.path() / "split")) continue;
        for (const auto& file : std::filesystem::directory_iterator(dataSet.path() / "split")) {
            const auto level = JsonReader::Deserialize<Data::Level>(engine::ReadFile(file.path()).value());
            EXPECT_THAT(IsValidLevel(level, ClearTypeOf(level)).alerts, IsEmpty()) << file.path();
            ++count;
        }
    }
    // Without a lower bound the test would pass on an empty folder, having checked nothing.
    EXPECT_GT(count, 100);
}

TEST(LevelValidation, PassesBoardsWhoseColoursAreAllListed) {
    // The list may name more colours than the board shows, as in the second level, where random
    // colours count for none. In the third, code 5 on a Lightning bubble needs no entry.
    const Data::Level sound[] = {
        // Of a two-colour code only its tens digit is a board colour: Green does not need to be listed.
        Level({At(0, 0, 0), At(1, 0, 21)}, {0, 2}),
        // Random colours add none.
        Level({At(0, 0, 99), At(1, 0, 99, Fusion), At(2, 0, 99, GhostEnable)}, {3, 4}),
        Level({At(0, 0, 1, GhostEnable), At(1, 0, 5, Lightning)}, {1}),
    };
    for (const Data::Level& level : sound) EXPECT_THAT(IsValidLevel(level, EditClearType::AllBurst).alerts, IsEmpty());
}

TEST(LevelValidation, RefusesEachFaultWithItsAlert) {
    struct Case {
        Data::Level level;
        EditClearType clearType;
        std::vector<EditorAlert> alerts;
    };
    // Colour 0 is listed and used by the spinner cases, so no colour alert mixes with the one
    // under test; the same holds for the duck cases.
    const auto spinner = [](std::vector<Data::Bubble> bubbles) {
        Data::Level level = Level(std::move(bubbles), {0});
        level.isSpinner = true;
        return level;
    };
    const auto collecting = [](int target, std::vector<Data::Bubble> bubbles) {
        Data::Level level = Level(std::move(bubbles), {0});
        level.rubberDuckCount = target;
        return level;
    };
    // Alerts are compared as whole lists, so their order counts too. Three board colours against
    // two listed give both the count alert and the missing Yellow. With 7 and 4 on the board and
    // {4, 0} listed the counts agree, two and two, so only the missing 7 is reported. In the
    // spinner case the spinner stands at (4,6), not at the centre (5,6).
    const Case cases[] = {
        {Level({At(0, 0, 0), At(1, 0, 2)}, {0, 0, 2}),
         EditClearType::AllBurst,
         {Alert("컬러 중복", "설정에 컬러값 중복.")}},
        {Level({At(0, 0, 0), At(1, 0, 1), At(2, 0, 3)}, {0, 1}),
         EditClearType::AllBurst,
         {Alert("색상지정오류", "보드에 컬러종류가 3개 존재하고, 설정에는 2개로 되어있다."),
          Alert("존재하지 않음", "보드에 Yellow 컬러가 존재.")}},
        {Level({}, {0, 0}),
         EditClearType::AllBurst,
         {Alert("보드", "보드에 버블이 존재하지 않음."), Alert("컬러 중복", "설정에 컬러값 중복.")}},
        // A code without a name shows as its number; each missing colour has its own alert.
        {Level({At(0, 0, 7, RubberDuck), At(1, 0, 4, GhostDisable)}, {4, 0}),
         EditClearType::CollectRubberDuck,
         {Alert("존재하지 않음", "보드에 7 컬러가 존재."),
          Alert("Collect Rubber Duck", "보드에는 1개의 러버덕이 있지만, 클리어조건에는 0개로 되어있다.")}},
        {Level({At(0, 0, 0), At(1, 0, 0, RubberDuck)}, {0}),
         EditClearType::AllBurst,
         {Alert("All Burst", "1개의 러버덕이 존재한다.")}},
        {collecting(3, {At(0, 0, 0, RubberDuck), At(1, 0, 0, RubberDuck)}),
         EditClearType::CollectRubberDuck,
         {Alert("Collect Rubber Duck", "보드에는 2개의 러버덕이 있지만, 클리어조건에는 3개로 되어있다.")}},
        {spinner({At(5, 6, 0, Spinner), At(4, 6, 0, RubberDuck)}),
         EditClearType::Spinner,
         {Alert("Spinner", "1개의 러버덕이 존재한다.")}},
        // What play could not build.
        {spinner({At(4, 6, 0, Spinner), At(5, 5, 0)}),
         EditClearType::Spinner,
         {Alert("Spinner", "스피너 레벨인데 (5,6)에 스피너가 없다.")}},
        {Level({At(0, 0, 99)}, {}),
         EditClearType::AllBurst,
         {Alert("색상지정오류", "랜덤 컬러 버블이나 변신버블이 있지만, 설정에는 컬러가 없다.")}},
        {[] {
             // The Lego bubble asks for no colour by itself, so the alert comes from the honey's
             // 99: random colours are looked for among the covers as well.
             Data::Level level = Level({At(0, 0, 0, Lego)}, {});
             level.covers = {At(0, 0, 99, Honey)};
             return level;
         }(),
         EditClearType::AllBurst,
         {Alert("색상지정오류", "랜덤 컬러 버블이나 변신버블이 있지만, 설정에는 컬러가 없다.")}},
        {Level({At(0, 0, 3, Morph)}, {}),
         EditClearType::AllBurst,
         {Alert("색상지정오류", "랜덤 컬러 버블이나 변신버블이 있지만, 설정에는 컬러가 없다.")}},
        {Level({At(0, 0, 0, Fusion)}, {0}),
         EditClearType::AllBurst,
         {Alert("색상지정오류", "퓨전버블은 설정에 컬러가 2개 이상 필요한데, 1개로 되어있다.")}},
    };
    for (const Case& c : cases) {
        const LevelValidation result = IsValidLevel(c.level, c.clearType);
        EXPECT_FALSE(result.isValid);
        EXPECT_EQ(result.alerts, c.alerts) << c.alerts.back().message;
    }
}

TEST(LevelValidation, PassesASpinnerAroundItsCentreAndAMatchingDuckTarget) {
    // The spinner must stand at (5,6), the cell that the refused example above leaves without one.
    Data::Level spinner = Level({At(5, 6, 0, Spinner), At(5, 5, 0)}, {0});
    spinner.isSpinner = true;
    EXPECT_TRUE(IsValidLevel(spinner, EditClearType::Spinner).isValid);

    Data::Level ducks = Level({At(0, 0, 0, RubberDuck), At(1, 0, 0, RubberDuck)}, {0});
    ducks.rubberDuckCount = 2;
    EXPECT_TRUE(IsValidLevel(ducks, EditClearType::CollectRubberDuck).isValid);
}

TEST(LevelValidation, LetsTheBrushBecomeADuckOnlyForCollectingAndNotInOrange) {
    EXPECT_EQ(RefuseRubberDuck(EditClearType::AllBurst, 0),
              Alert("Collect Rubber Duck", "Clear Type이 Collect Rubber Duck인 경우에만 사용할 수 있습니다."));
    // The goal decides before the colour matters; with the collecting goal, code 5 is refused and
    // 4 passes. No value means that the brush may change.
    EXPECT_EQ(RefuseRubberDuck(EditClearType::Spinner, 1)->title, "Collect Rubber Duck");
    EXPECT_EQ(RefuseRubberDuck(EditClearType::CollectRubberDuck, 5),
              Alert("RubberDuck Color 오류", "오렌지 칼라는 쓸 수 없습니다."));
    EXPECT_EQ(RefuseRubberDuck(EditClearType::CollectRubberDuck, 4), std::nullopt);
}

TEST(LevelValidation, StarCheckListsLevelsWithoutThreePositiveThresholds) {
    Data::Package package;
    for (const std::vector<int>& stars : std::vector<std::vector<int>>{
             {100, 200, 300}, {}, {100, 200}, {0, 200, 300}, {1, 1, 1}, {100, 200, 300, 400}}) {
        package.levels.push_back(std::make_shared<Data::Level>());
        package.levels.back()->boardCondition.starScore = stars;
    }
    // Positions count from 1. The third list is too short, the fourth starts with 0 and the sixth
    // is too long. The empty second list is not reported, and neither is {1, 1, 1}, so scores need
    // not rise.
    EXPECT_THAT(FindBadStarScores(package), ElementsAre(3, 4, 6));
    // Each number is followed by a comma and a space, the last one too; with no bad level the bare
    // heading remains.
    EXPECT_EQ(StarCheckLine(package), "NotValid Level : 3, 4, 6, ");
    EXPECT_EQ(StarCheckLine(Data::Package()), "NotValid Level : ");
}

}  // namespace
