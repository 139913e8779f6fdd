/*
 * Checks an edited level against its own settings and collects an alert for each problem found.
 * IsValidLevel hands the level to a Validation object, whose Run goes through the colour rules and
 * then the goal rules. Fail clears the valid flag and adds the alert together, so the two cannot
 * disagree. One failed rule does not stop the next, so a single mistake can give several alerts.
 * Beside this stand two smaller checks: one refuses a rubber duck brush, the other lists the
 * levels of a package whose star scores are unusable.
 */
#include "editor/rules/LevelValidation.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/bubble/BubbleColor.h"
#include "board/bubble/BubbleType.h"
#include "board/grid/Point.h"

namespace {

using Data::Bubble;

// Where the editor puts a spinner level's centre, and where play looks for it.
constexpr Point kSpinnerCentre{5, 6};

BubbleType TypeOf(const Bubble& bubble) {
    return TypeFromCode(bubble.t);
}

// The colours that the designer painted, each once, in the order first seen. Of a two-colour code only the tens digit
// is taken.
std::vector<int> BoardColors(const std::vector<Bubble>& bubbles) {
    std::vector<int> colors;
    for (const Bubble& b : bubbles) {
        if (b.c == ColorCode::kAny) continue;
        int color = -1;
        if (TypeOf(b) == BubbleType::Normal) {
            color = ColorCode::IsTwoColor(b.c) ? ColorCode::Second(b.c) : b.c;
        } else if (BubbleTypes::IsAnyOf(TypeOf(b), BubbleType::RubberDuck, BubbleType::GhostEnable,
                                        BubbleType::GhostDisable)) {
            color = b.c;
        } else {
            // The c of the remaining types is not taken as a painted colour: a Wood bubble with c
            // 1 does not ask for Green in the settings.
            continue;
        }
        // Searching before adding keeps the first-seen order, which is also the order of the
        // missing-colour alerts: cells 3, 0, 3 give {3, 0}.
        if (std::ranges::find(colors, color) == colors.end()) colors.push_back(color);
    }
    return colors;
}

std::string ColorName(int code) {
    static constexpr std::array<const char*, ColorCode::kColorCount> kNames{"Red",    "Green",  "Blue",
                                                                            "Yellow", "Purple", "Orange"};
    // A code outside the table is shown as its number instead of being used as an index.
    return code >= 0 && code < ColorCode::kColorCount ? kNames[code] : std::to_string(code);
}

// Play draws these cells' colours from the level's list, which then must not be empty.
bool DrawsColor(const Bubble& bubble) {
    return bubble.c == ColorCode::kAny || TypeOf(bubble) == BubbleType::Morph;
}

// The test is a plain function pointer, so a lambda passed here must capture nothing.
bool AnyIn(const Data::Level& level, bool (*holds)(const Bubble&)) {
    return std::ranges::any_of(level.bubbles, holds) || std::ranges::any_of(level.covers, holds) ||
           std::ranges::any_of(level.creators, holds);
}

class Validation {
public:
    // Holds references to the level and to its colour list, so the level must outlive this object;
    // IsValidLevel uses it up within one expression.
    Validation(const Data::Level& level, EditClearType clearType)
        : level(level), conditionColors(level.boardCondition.color), clearType(clearType) {}

    // Can be called only on an rvalue, because it moves the result out at the end and leaves the
    // object spent.
    LevelValidation Run() && {
        const std::vector<int> boardColors = BoardColors(level.bubbles);
        // Counts ducks among the bubbles only, not in covers or creators.
        const int ducks = static_cast<int>(std::ranges::count(level.bubbles, BubbleType::RubberDuck, TypeOf));

        if (level.bubbles.empty()) Fail("보드", "보드에 버블이 존재하지 않음.");
        CheckRepeatedColor();
        // With Red, Green and Blue on the board and only Red and Green set, this reports 3 against
        // 2, and the loop below then names Blue. The loop is still needed when the sizes match, as
        // with {0, 1, 3} set for a board of {0, 1, 2}.
        if (conditionColors.size() < boardColors.size()) {
            Fail("색상지정오류", fmt::format("보드에 컬러종류가 {}개 존재하고, 설정에는 {}개로 되어있다.",
                                             boardColors.size(), conditionColors.size()));
        }
        for (const int color : boardColors) {
            if (std::ranges::find(conditionColors, color) == conditionColors.end()) {
                Fail("존재하지 않음", fmt::format("보드에 {} 컬러가 존재.", ColorName(color)));
            }
        }
        CheckDrawnColors();
        CheckGoal(ducks);
        return std::move(result);
    }

private:
    void Fail(std::string title, std::string message) {
        result.isValid = false;
        result.alerts.push_back({.title = std::move(title), .message = std::move(message)});
    }

    void CheckRepeatedColor() {
        for (auto it = conditionColors.begin(); it != conditionColors.end(); ++it) {
            // The search covers only the entries before this one and gives back the end of that
            // range when none matches. For {2, 4, 2} the third entry finds the first; returning
            // there keeps this rule to one alert.
            if (std::find(conditionColors.begin(), it, *it) != it) return Fail("컬러 중복", "설정에 컬러값 중복.");
        }
    }

    // Play would stop at a random colour with no colours to choose from, or at a fusion bubble with only one.
    void CheckDrawnColors() {
        if (conditionColors.empty() && AnyIn(level, DrawsColor)) {
            Fail("색상지정오류", "랜덤 컬러 버블이나 변신버블이 있지만, 설정에는 컬러가 없다.");
        }
        const auto isFusion = [](const Bubble& b) { return TypeOf(b) == BubbleType::Fusion; };
        // Separate from the rule above: a fusion bubble of random colour with no colours set
        // breaks both and gives two alerts.
        if (conditionColors.size() < 2 && AnyIn(level, isFusion)) {
            Fail("색상지정오류",
                 fmt::format("퓨전버블은 설정에 컬러가 2개 이상 필요한데, {}개로 되어있다.", conditionColors.size()));
        }
    }

    void CheckGoal(int ducks) {
        // The spinner flag outranks the clear type, so a spinner level never reaches the duck
        // count comparison.
        if (level.isSpinner) {
            const bool hasCentre = std::ranges::any_of(level.bubbles, [](const Bubble& b) {
                return TypeOf(b) == BubbleType::Spinner && Point{b.x, b.y} == kSpinnerCentre;
            });
            if (!hasCentre) {
                Fail("Spinner",
                     fmt::format("스피너 레벨인데 ({},{})에 스피너가 없다.", kSpinnerCentre.x, kSpinnerCentre.y));
            }
            if (ducks > 0) Fail("Spinner", fmt::format("{}개의 러버덕이 존재한다.", ducks));
        } else if (clearType == EditClearType::CollectRubberDuck) {
            if (level.rubberDuckCount != ducks) {
                Fail("Collect Rubber Duck",
                     fmt::format("보드에는 {}개의 러버덕이 있지만, 클리어조건에는 {}개로 되어있다.", ducks,
                                 level.rubberDuckCount));
            }
        } else if (ducks > 0) {
            Fail("All Burst", fmt::format("{}개의 러버덕이 존재한다.", ducks));
        }
    }

    const Data::Level& level;
    const std::vector<int>& conditionColors;
    EditClearType clearType;
    LevelValidation result;
};

}  // namespace

LevelValidation IsValidLevel(const Data::Level& saveLevel, EditClearType clearType) {
    return Validation(saveLevel, clearType).Run();
}

std::optional<EditorAlert> RefuseRubberDuck(EditClearType clearType, int brushColor) {
    // The goal is tested first, so an orange brush under another goal gets the alert about the
    // goal.
    if (clearType != EditClearType::CollectRubberDuck) {
        return EditorAlert{.title = "Collect Rubber Duck",
                           .message = "Clear Type이 Collect Rubber Duck인 경우에만 사용할 수 있습니다."};
    }
    if (brushColor == static_cast<int>(BubbleColor::Orange)) {
        return EditorAlert{.title = "RubberDuck Color 오류", .message = "오렌지 칼라는 쓸 수 없습니다."};
    }
    return std::nullopt;
}

std::vector<int> FindBadStarScores(const Data::Package& editPackage) {
    constexpr size_t kStarCount = 3;
    std::vector<int> positions;
    for (size_t i = 0; i < editPackage.levels.size(); ++i) {
        // An empty slot is skipped but still takes up a position, so the numbers reported match
        // the places in the package.
        if (!editPackage.levels[i]) continue;
        const std::vector<int>& stars = editPackage.levels[i]->boardCondition.starScore;
        // {0, 200, 300} is bad for its zero and {100, 200} for its size; rising order is not
        // tested.
        const bool isBad = stars.size() != kStarCount || std::ranges::any_of(stars, [](int s) { return s < 1; });
        if (!stars.empty() && isBad) positions.push_back(static_cast<int>(i) + 1);
    }
    return positions;
}

std::string StarCheckLine(const Data::Package& editPackage) {
    std::string line = "NotValid Level : ";
    for (const int position : FindBadStarScores(editPackage)) line += std::to_string(position) + ", ";
    return line;
}
