/*
 * Stacks randomly drawn patterns into a rough level, and supplies the keys, file paths and
 * first-star score that go with it. GetPatternLevel walks down the board with one running row
 * number, while Stack gathers the cells and drops those outside the board. Board rows alternate
 * between 11 cells on even rows and 10 on odd ones, and much of the stacking serves to keep the
 * patterns in step with that.
 */
#include "editor/rules/Generators.h"

#include "board/bubble/BubbleColor.h"
#include "board/bubble/BubbleType.h"
#include "board/score/BubbleScore.h"

namespace {

constexpr int kMinPatterns = 4;
constexpr int kMaxPatterns = 6;
constexpr int kEvenRowWidth = 11;
constexpr int kOddRowWidth = kEvenRowWidth - 1;
constexpr int kRowCount = 100;

// Collects the cells of a stacked level.
class Stack {
public:
    void Add(int x, int y) {
        // A stray cell of a pattern would lie outside the board.
        const bool isOnBoard = y >= 0 && y < kRowCount && x >= 0 && x < (y % 2 == 0 ? kEvenRowWidth : kOddRowWidth);
        if (isOnBoard) bubbles.push_back({x, y, ColorCode::kAny, TypeCode(BubbleType::Normal)});
    }
    void AddRow(int y) {
        for (int x = 0; x < (y % 2 == 0 ? kEvenRowWidth : kOddRowWidth); ++x) Add(x, y);
    }

    std::vector<Data::Bubble> bubbles;
};

}  // namespace

std::vector<std::string> GeneratorKeys() {
    std::vector<std::string> keys;
    for (size_t i = 0; i < patternNames.size(); ++i) {
        // Starting j at i yields each package alone and each pair once: hexa, hexa_quad, hexa_tri,
        // hexa_ver, quad and so on, 4 + 6 = 10 keys.
        for (size_t j = i; j < patternNames.size(); ++j) {
            std::string key(patternNames[i]);
            if (j != i) key += "_" + std::string(patternNames[j]);
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

std::filesystem::path PatternPackagePath(const std::filesystem::path& assets, std::string_view patternName) {
    return assets / "Data/text" / ("pattern_" + std::string(patternName) + "_package.txt");
}

std::filesystem::path GeneratorPackagePath(const std::filesystem::path& assets, std::string_view key) {
    return assets / "Data/text" / ("generator_" + std::string(key) + "_package.txt");
}

Data::Level GetPatternLevel(const std::vector<Data::Level>& patterns, engine::RandomStream& random) {
    Stack stack;
    // The upper bound is exclusive, hence the + 1 for 4, 5 or 6 patterns.
    const int count = random.Range(kMinPatterns, kMaxPatterns + 1);
    int y = 0;  // The board row of the pattern row being placed.
    // An empty pattern list skips the loop and gives a level without bubbles.
    for (int placed = 0; placed < count && !patterns.empty(); ++placed) {
        const Data::Level& pattern = patterns[random.Range(0, static_cast<int>(patterns.size()))];
        int top = 0;
        for (size_t i = 0; i < pattern.bubbles.size(); ++i) {
            const Data::Bubble& b = pattern.bubbles[i];
            // Even pattern rows must land on even board rows, which are a cell wider.
            if (i == 0) {
                // A pattern may begin at row 0 or 1. At y = 4 with first row 1, row 4 is filled
                // and the step below moves to 5. At y = 5 with first row 0, row 5 is filled and
                // the pattern begins on 6. At y = 5 with first row 1, y goes back to 4 and the
                // step below returns it to 5.
                const bool isEven = y % 2 == 0;
                if (isEven && b.y == 1) {
                    stack.AddRow(y);
                } else if (!isEven && b.y == 0) {
                    stack.AddRow(y);
                    y += 1;
                } else if (!isEven && b.y == 1) {
                    y -= 1;
                }
            }
            // Relies on the bubbles coming row by row without gaps: a rise of b.y moves down one
            // board row, however large the rise is.
            if (b.y > top) {
                top = b.y;
                y += 1;
            }
            stack.Add(b.x, y);
        }
        if (placed + 1 < count) {
            y += 1;
            if (y > kLastPatternStartRow) break;
        }
    }

    Data::Level level;
    level.bubbles = std::move(stack.bubbles);
    level.boardCondition.color = {static_cast<int>(BubbleColor::Red)};
    level.boardCondition.starScore = {2000, 4000, 6000};
    return level;
}

int GetStar1Score(const Data::Level& saveLevel) {
    int score = 0;
    for (const Data::Bubble& bubble : saveLevel.bubbles) score += BubbleScore::matchScore[TypeFromCode(bubble.t)];
    return score;
}
