/*
 * Turns boards written as text into level data, and bubbles and grids back into text. Split cuts a
 * board into rows of words and Join writes rows in one canonical form. Board runs text through
 * both, and the grid's Of ends in Join, so an expected board and a played one can be compared as
 * strings. Reading and writing look names up in the same table, kWords.
 */
#include "support/BoardText.h"

#include <sstream>
#include <stdexcept>

#include "board/grid/BubbleGrid.h"

namespace {

using enum BubbleType;
using Rows = std::vector<std::vector<std::string>>;

// A letter's position is its colour code, R being 0 and O being 5, so the order must not change.
constexpr std::string_view kColorLetters = "RGBYPO";

struct Word {
    BubbleType type;
    std::string_view name;
};

// Searched by name when reading and by type when writing. The first hit wins, so both must stay
// unique.
constexpr Word kWords[] = {
    {RubberDuck, "duck"},   {Morph, "morph"},
    {GhostEnable, "ghost"}, {GhostDisable, "faded"},
    {Paint, "paint"},       {Plus, "+2"},
    {Minus, "-2"},          {Wood, "wood"},
    {Pinata, "pinata"},     {Lego, "lego"},
    {Copy, "copy"},         {Spike, "spike"},
    {SpikeEnable, "awake"}, {SpikeDisable, "asleep"},
    {Cloud, "cloud"},       {Beachball, "ball"},
    {Fusion, "fusion"},     {Carrot, "carrot"},
    {Lightning, "bolt"},    {Bomb, "bomb"},
    {Rainbow, "rainbow"},   {Rocket, "rocket"},
    {WaterBomb, "water"},   {Waterballoon, "balloon"},
    {PlusTurn, "+1"},       {MinusTurn, "-1"},
    {Spinner, "mom"},       {Honey, "honey"},
    {Rope, "rope"},         {FrogOpen, "frog"},
    {FrogClose, "shut"},    {Leaves, "leaves"},
    {Wing, "wing"},         {Bee, "bee"},
    {Ladybird, "ladybird"},
};

// Reads what stands for a bubble's c: "?" for any colour, a number as it is (the 2 of "wood:2"),
// or one or two letters. "B" gives 2, and "RB" combines 0 and 2. Numbers must be tried before the
// letter check, which would throw on them.
int ParseCode(std::string_view letters) {
    if (letters == "?") return ColorCode::kAny;
    if (const auto hits = text::ToInt(letters)) return *hits;
    if (letters.empty() || letters.size() > 2 || letters.find_first_not_of(kColorLetters) != letters.npos) {
        throw std::invalid_argument("no such bubble: " + std::string(letters));
    }
    const auto color = [](char letter) { return static_cast<int>(kColorLetters.find(letter)); };
    return letters.size() == 1 ? color(letters[0]) : ColorCode::Combine(color(letters[0]), color(letters[1]));
}

std::string LettersOf(int code) {
    std::string letters(1, kColorLetters.at(ColorCode::First(code)));
    if (ColorCode::IsTwoColor(code)) letters += kColorLetters.at(ColorCode::Second(code));
    return letters;
}

// Reading through a stream swallows the indent and repeated blanks. A line of blanks gives an
// empty row, so the rows below keep their y.
Rows Split(std::string_view board) {
    Rows rows;
    for (const std::string& line : text::Split(board, '\n')) {
        std::istringstream words(line);
        rows.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return rows;
}

// Drops empty cells at the end of a row and empty rows at the end of the board, and indents odd
// rows by one blank. The rows "R . .", "G" and "." become "R\n G". Rows come by value because they
// are trimmed here.
std::string Join(Rows rows) {
    std::string board;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        while (!rows[y].empty() && rows[y].back() == ".") rows[y].pop_back();
        if (!rows[y].empty()) board += (y % 2 == 1 ? " " : "") + text::Join(rows[y], " ");
        board += '\n';
    }
    while (board.ends_with('\n')) board.pop_back();
    return board;
}

}  // namespace

std::string Board(std::initializer_list<std::string_view> rows) {
    return Join(Split(text::Join({rows.begin(), rows.end()}, "\n")));
}

Data::Bubble BoardText::ParseBubble(std::string_view word) {
    const std::vector<std::string> parts = text::Split(word, ':');
    const Word* known = std::ranges::find(kWords, parts.front(), &Word::name);
    // A word that is not in the table is taken whole as a colour code, and ParseCode throws if it
    // is none. The position is left to Parse.
    if (known == std::end(kWords)) return {.c = ParseCode(word)};
    return {.c = parts.size() > 1 ? ParseCode(parts[1]) : 0, .t = TypeCode(known->type)};
}

void BoardText::Parse(std::string_view board, Data::Level& level) {
    level.bubbles = level.covers = level.creators = {};
    const Rows rows = Split(board);
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            // An empty cell makes no bubble but still uses up its x.
            if (rows[y][x] == ".") continue;
            // The words of one cell share its position and go to separate layers: "R/honey" is a
            // bubble and a cover.
            for (const std::string& word : text::Split(rows[y][x], '/')) {
                Data::Bubble bubble = ParseBubble(word);
                bubble.x = x;
                bubble.y = y;
                const BubbleType type = TypeFromCode(bubble.t);
                auto& layer = BubbleTypes::IsCover(type)     ? level.covers
                              : BubbleTypes::IsCreator(type) ? level.creators
                                                             : level.bubbles;
                layer.push_back(bubble);
            }
        }
    }
    // Looks at the bubble layer alone, so it has to run after the loop has filled it.
    const auto count = [&](BubbleType type) {
        return std::ranges::count(level.bubbles, TypeCode(type), &Data::Bubble::t);
    };
    level.isSpinner = count(Spinner) > 0;
    level.rubberDuckCount = static_cast<int>(count(RubberDuck));
}

// The reverse of ParseBubble. For wood and pinata c holds the hits left and is written as a
// number; other types get letters if they have a colour. A type without a word falls back to
// ToString.
std::string BoardText::Of(const Data::Bubble& bubble) {
    const BubbleType type = TypeFromCode(bubble.t);
    if (type == Normal) return LettersOf(bubble.c);
    const Word* known = std::ranges::find(kWords, type, &Word::type);
    const std::string name(known == std::end(kWords) ? ToString(type) : known->name);
    if (type == Wood || type == Pinata) return name + ":" + std::to_string(bubble.c);
    const bool hasColor = BubbleTypes::IsColor(type) && !BubbleTypes::IsCover(type) && !BubbleTypes::IsCreator(type);
    return hasColor ? name + ":" + LettersOf(bubble.c) : name;
}

std::string BoardText::Of(const BubbleGrid& grid) {
    Rows rows(grid.GetLastCols());
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            std::string word = grid.Get(x, y) ? Of(*grid.Get(x, y)->bubbleInfo) : ".";
            // Cover before creator, in a fixed order, so that equal boards give equal text.
            for (const BubbleHandler* piece : {grid.GetCover(x, y), grid.GetCreator(x, y)}) {
                if (piece) word += "/" + Of(*piece->bubbleInfo);
            }
            rows[y].push_back(word);
        }
    }
    return Join(rows);
}
