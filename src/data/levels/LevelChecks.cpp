/*
 * Inspects one level and collects a sentence for each rule it breaks. The three layers of cells
 * come first, and a fault there ends the run. Then the cells are indexed by position, and the
 * conditions, colours, goal, spinner and support are checked in turn. A failed check is recorded
 * rather than thrown, so one run can report many faults at once.
 */
#include "data/levels/LevelChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "board/bubble/BubbleColor.h"
#include "board/bubble/BubbleType.h"

namespace {

using Cell = std::pair<int, int>;  // Column, row.
using Data::Bubble;

constexpr int kBoardWidth = 11;
constexpr int kBoardHeight = 100;
constexpr Cell kSpinnerCentre{5, 6};
constexpr int kSpinnerRadius = 5;
// The shooter is dealt only colours from this many rows at the bottom of the board.
constexpr int kShooterColorRows = 10;
constexpr size_t kStarCount = 3;

Cell CellOf(const Bubble& bubble) {
    return {bubble.x, bubble.y};
}

BubbleType TypeOf(const Bubble& bubble) {
    return TypeFromCode(bubble.t);
}

// Odd rows are shifted half a cell to the right and are one cell shorter.
bool IsOnBoard(const Bubble& bubble) {
    // Row 4 has columns 0 to 10, row 3 only 0 to 9.
    return bubble.y >= 0 && bubble.y < kBoardHeight && bubble.x >= 0 && bubble.x < kBoardWidth - bubble.y % 2;
}

// An even row's diagonal neighbours are columns x - 1 and x, an odd row's x and x + 1: (5,4)
// touches columns 4 and 5 above and below, (5,3) touches 5 and 6. Results may lie off the board,
// so callers must look them up before use.
std::array<Cell, 6> Neighbours(Cell cell) {
    const auto [x, y] = cell;
    const int left = x - 1 + y % 2;
    return {{{x - 1, y}, {x + 1, y}, {left, y - 1}, {left + 1, y - 1}, {left, y + 1}, {left + 1, y + 1}}};
}

bool IsInsideSpinner(const Bubble& bubble) {
    // In half cells across, where a row is the square root of 3 high, the test is exact.
    const int across = 2 * (bubble.x - kSpinnerCentre.first) + bubble.y % 2;
    const int down = bubble.y - kSpinnerCentre.second;
    // The radius of 5 cells is 10 half cells, hence 100 on the right. In the centre's row, column
    // 1 gives 64 and is inside, while column 0 gives exactly 100 and is outside.
    return across * across + 3 * down * down < 4 * kSpinnerRadius * kSpinnerRadius;
}

// The board draws these bubbles' colours from the level's list, whatever their code says.
bool HasDrawnColor(const Bubble& bubble) {
    return bubble.c == ColorCode::kAny || BubbleTypes::IsAnyOf(TypeOf(bubble), BubbleType::Fusion, BubbleType::Morph);
}

// A type code without a name is refused here too, through its empty text.
bool IsPlaceable(BubbleType type) {
    using enum BubbleType;
    return !ToString(type).empty() && !BubbleTypes::IsAnyOf(type, Rocket, Event, Wolf, WolfNeighbor, Carrot) &&
           !BubbleTypes::IsCover(type) && !BubbleTypes::IsCreator(type);
}

// Keeps references to the level, which must outlive it. `Run` moves the faults out and so is
// callable only on an rvalue: one inspection serves one run.
class Inspection {
public:
    explicit Inspection(const Data::Level& level) : level(level), condition(level.boardCondition) {}

    std::vector<std::string> Run() && {
        CheckLayer("bubble", level.bubbles, IsPlaceable);
        CheckLayer("cover", level.covers, BubbleTypes::IsCover);
        CheckLayer("creator", level.creators, BubbleTypes::IsCreator);
        // The other checks take the cells for granted.
        if (!faults.empty()) return std::move(faults);

        // The layer check has ruled out shared cells, so no bubble overwrites another here.
        for (const Bubble& bubble : level.bubbles) board[CellOf(bubble)] = bubble;
        CheckConditions();
        CheckBoardColors();
        CheckStartColors();
        CheckGoal();
        CheckSpinner();
        CheckSupport();
        return std::move(faults);
    }

private:
    // The arguments are evaluated even when the condition holds, so they must be valid in either
    // case. It does not stop the caller: code after a failed requirement still runs and must cope
    // with that.
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds) faults.push_back(fmt::format(fault, std::forward<Args>(args)...));
    }

    bool IsLevelColor(int color) const { return std::ranges::count(condition.color, color) > 0; }
    int Count(BubbleType type) const { return static_cast<int>(std::ranges::count(level.bubbles, type, TypeOf)); }

    // Each layer has its own set of taken cells, because a cover or creator shares its cell with
    // the bubble under it.
    void CheckLayer(std::string_view what, const std::vector<Bubble>& layer, bool (*belongs)(BubbleType)) {
        std::set<Cell> taken;
        for (const Bubble& b : layer) {
            Require(IsOnBoard(b), "the {} at ({},{}) is off the board", what, b.x, b.y);
            Require(taken.insert(CellOf(b)).second, "there is a second {} at ({},{})", what, b.x, b.y);
            Require(belongs(TypeOf(b)), "the {} at ({},{}) cannot have type {}", what, b.x, b.y, b.t);
        }
    }

    void CheckConditions() {
        Require(condition.moveCount > 0, "there are no moves");
        Require(!condition.color.empty(), "the colour list is empty");
        std::set<int> listed;
        for (const int color : condition.color) {
            Require(color >= 0 && color < ColorCode::kColorCount, "{} is not a colour", color);
            Require(listed.insert(color).second, "colour {} is listed twice", color);
        }
        const auto& stars = condition.starScore;
        // Finds the first pair in which the left score is not below the right one. Scores of 100,
        // 300, 300 stop at the second pair and so do not ascend.
        const bool ascends = std::ranges::adjacent_find(stars, std::greater_equal()) == stars.end();
        // The size is tested first, which keeps `front()` from being called on an empty list.
        Require(stars.size() == kStarCount && stars.front() > 0 && ascends,
                "the star scores are not three ascending positive numbers");
    }

    void CheckBoardColors() {
        constexpr int kOrange = static_cast<int>(BubbleColor::Orange);
        for (const Bubble& b : level.bubbles) {
            if (TypeOf(b) == BubbleType::RubberDuck) {
                // A duck whose colour is drawn could become orange as soon as the level lists
                // orange; otherwise its own code decides.
                const bool mayBeOrange = HasDrawnColor(b) ? IsLevelColor(kOrange) : b.c == kOrange;
                Require(!mayBeOrange, "the duck at ({},{}) can be orange", b.x, b.y);
            }
            if (!BubbleTypes::IsColor(TypeOf(b)) || HasDrawnColor(b)) continue;
            // A code of two colours needs both of them in the list.
            const bool isListed = IsLevelColor(ColorCode::First(b.c)) &&
                                  (!ColorCode::IsTwoColor(b.c) || IsLevelColor(ColorCode::Second(b.c)));
            Require(b.c >= 0 && isListed, "the colour of the bubble at ({},{}) is not in the colour list", b.x, b.y);
        }
        Require(Count(BubbleType::Fusion) == 0 || condition.color.size() >= 2, "a fusion bubble needs two colours");
    }

    // Each start colour must occur near the bottom of the board. If the lowest row is 24, rows 15
    // to 24 count; on a board of ten rows or fewer the bound is negative and every row counts. A
    // bubble with a drawn colour stands for any colour of the level.
    void CheckStartColors() {
        int lowestRow = 0;
        for (const Bubble& bubble : level.bubbles) lowestRow = std::max(lowestRow, bubble.y);
        for (const int color : condition.startColor) {
            const bool occurs = std::ranges::any_of(level.bubbles, [&](const Bubble& b) {
                return b.y > lowestRow - kShooterColorRows && BubbleTypes::IsColor(TypeOf(b)) &&
                       (HasDrawnColor(b) ? IsLevelColor(color) : ColorCode::Has(b.c, color));
            });
            Require(occurs, "start colour {} is not in the lowest {} rows", color, kShooterColorRows);
        }
    }

    void CheckGoal() {
        const int ducks = Count(BubbleType::RubberDuck);
        Require(std::ranges::any_of(level.bubbles, BubbleTypes::IsColor, TypeOf), "there is no bubble to pop");
        Require(ducks == level.rubberDuckCount, "the goal is {} ducks but the board has {}", level.rubberDuckCount,
                ducks);
    }

    void CheckSpinner() {
        const int centres = Count(BubbleType::Spinner);
        // An ordinary level needs no more than this, so the spinner's own rules are skipped.
        if (!level.isSpinner) return Require(centres == 0, "only a spinner level can have a spinner centre");

        const auto centre = board.find(kSpinnerCentre);
        Require(centres == 1 && centre != board.end() && TypeOf(centre->second) == BubbleType::Spinner,
                "a spinner needs its one centre at ({},{})", kSpinnerCentre.first, kSpinnerCentre.second);
        Require(level.rubberDuckCount == 0, "a spinner cannot have ducks to save");
        for (const Bubble& b : level.bubbles) {
            Require(IsInsideSpinner(b), "the bubble at ({},{}) is too far from the spinner's centre", b.x, b.y);
        }
    }

    // Bubbles hang from the ceiling (unless the board spins), the spinner's centre, clouds and ropes.
    void CheckSupport() {
        // Cells from which support spreads. It starts with the anchors and grows as the walk below
        // reaches further bubbles.
        std::vector<Cell> held;
        for (const Bubble& b : level.bubbles) {
            const bool isAnchor = BubbleTypes::IsAnyOf(TypeOf(b), BubbleType::Cloud, BubbleType::Spinner);
            if (isAnchor || (b.y == 0 && !level.isSpinner)) held.push_back(CellOf(b));
        }
        // A rope over an empty cell does no harm to the walk: it is reported here and finds
        // nothing to erase later.
        for (const Bubble& b : level.covers) {
            Require(board.contains(CellOf(b)), "the cover at ({},{}) has no bubble under it", b.x, b.y);
            if (TypeOf(b) == BubbleType::Rope) held.push_back(CellOf(b));
        }
        for (const Bubble& b : level.creators) {
            Require(board.contains(CellOf(b)), "the creator at ({},{}) has no bubble under it", b.x, b.y);
        }

        // A copy to strike reached cells from. Erasing a cell also marks it as visited, so each
        // bubble passes support on only once and the walk ends; empty cells and positions off the
        // board erase nothing and go no further.
        std::map<Cell, Bubble> loose = board;
        while (!held.empty()) {
            const Cell cell = held.back();
            held.pop_back();
            if (loose.erase(cell) > 0) std::ranges::copy(Neighbours(cell), std::back_inserter(held));
        }
        // What is left has no chain of neighbours to an anchor.
        for (const auto& [cell, b] : loose) faults.push_back(fmt::format("the bubble at ({},{}) floats", b.x, b.y));
    }

    const Data::Level& level;
    const Data::BoardCondition& condition;
    // Filled only after the layers have passed, so it is empty during `CheckLayer`.
    std::map<Cell, Bubble> board;
    std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> FindLevelFaults(const Data::Level& level) {
    return Inspection(level).Run();
}
