/*
 * Draws the level files as pages of small boards, five to a row. Write walks the numbered files of
 * each data set, starts an SVG for each page, and has Board append one tile at a time at an offset
 * it works out. Board reads the level's JSON, scales the bubbles to the tile and adds a caption,
 * with a clear rate if StatsOf finds one. The list of stats is held by reference, so it must
 * outlive the object.
 */
#include "ContactSheets.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "SvgPicture.h"
#include "board/bubble/BubbleColor.h"
#include "board/bubble/BubbleType.h"

namespace {

constexpr int kColumns = 5;
constexpr float kTileWidth = 320;
constexpr float kTileHeight = 470;
constexpr float kCaption = 44;
constexpr float kMargin = 14;
constexpr int kBoardWidth = 11;
// Rows lie about half the square root of three of a cell apart, so that with every second row
// shifted by half a cell, neighbours in adjoining rows are also one cell apart.
constexpr float kRowStep = 0.866f;
// The first page holds levels 1 to 10 and each later one 20, so page 2 starts at level 11 and page
// 3 at level 31.
constexpr int kFirstPackage = 10;
constexpr int kPackage = 20;

struct Palette {
    std::vector<std::string> bodies;
    std::vector<std::string> shades;
};

// Keeps the colours in the order of the file, because a bubble's colour code is used as the index
// into these lists. A file that is missing or is not JSON makes the parser throw.
Palette ReadPalette(const std::filesystem::path& assets) {
    Palette palette;
    std::ifstream file(assets / "Art/palettes.json");
    const nlohmann::json palettes = nlohmann::json::parse(file);
    for (const auto& colour : palettes["colours"]) {
        palette.bodies.push_back(colour["body"]);
        palette.shades.push_back(colour["shade"]);
    }
    return palette;
}

// Two letters that tell the special types apart on a small board.
std::string Mark(BubbleType type) {
    using enum BubbleType;
    switch (type) {
        case Normal: return "";
        case RubberDuck: return "D";
        case Spinner: return "M";
        case GhostEnable:
        case GhostDisable: return "Gh";
        case FrogOpen:
        case FrogClose: return "Fr";
        case SpikeEnable:
        case SpikeDisable: return "Ss";
        case PlusTurn: return "+T";
        case MinusTurn: return "-T";
        case WaterBomb: return "WB";
        case Waterballoon: return "Wl";
        case Beachball: return "Ba";
        // The other types take the first two letters of their own name, so a new type gets a mark
        // without a change here; add a case if that mark would clash.
        default: return std::string(ToString(type).substr(0, 2));
    }
}

// The order of the tests matters: a spinner level is named as such even if it also counts ducks.
// Absent keys read as false and zero, which leaves "pop all".
std::string Goal(const nlohmann::json& level) {
    if (level.value("isSpinner", false)) return "spinner";
    if (level.value("rubberDuckCount", 0) > 0) return fmt::format("{} ducks", level["rubberDuckCount"].get<int>());
    return "pop all";
}

}  // namespace

// Matches on data set and number together, as both sets count their levels from 1. Null means that
// the run holds no such level, and the caller then leaves out the rate.
const LevelStats* ContactSheets::StatsOf(const LevelId& level) const {
    for (const LevelStats& stats : levels) {
        if (stats.level.dataSet == level.dataSet && stats.level.number == level.number) return &stats;
    }
    return nullptr;
}

std::string ContactSheets::Board(const std::filesystem::path& file, const LevelId& id, float left, float top) const {
    // Read on the first call and kept for the whole process, so the assets folder of the first
    // object to draw decides the colours.
    static const Palette palette = ReadPalette(assets);
    std::ifstream in(file);
    const nlohmann::json level = nlohmann::json::parse(in);
    // Row indices start at 0, so the count is the greatest y plus one. Starting from 1 keeps the
    // size below valid for a board without bubbles.
    int rows = 1;
    for (const auto& bubble : level["bubbles"]) rows = std::max(rows, bubble["y"].get<int>() + 1);

    // Tall boards shrink to fit the tile.
    const float area = kTileHeight - kCaption - 2 * kMargin;
    // The tighter of width and height sets the size. The width allows 292 / 11, about 26.5; 17
    // rows would allow 398 / 14.86, about 26.8, so the width decides, while 18 rows allow only
    // about 25.3 and the board shrinks.
    const float cell =
        std::min((kTileWidth - 2 * kMargin) / kBoardWidth, area / (static_cast<float>(rows - 1) * kRowStep + 1));
    // Slightly under half a cell, which leaves a thin gap between touching bubbles.
    const float radius = cell * 0.47f;
    // Gives the middle of a cell in page coordinates. Odd rows sit half a cell to the right.
    const auto centre = [&](int x, int y) {
        return std::pair(left + kMargin + (static_cast<float>(x) + 0.5f + (y % 2) * 0.5f) * cell,
                         top + kMargin + (static_cast<float>(y) * kRowStep + 0.5f) * cell);
    };

    std::string svg = fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="10" fill="#16324f"/>)", left + 4,
                                  top + 4, kTileWidth - 8, kTileHeight - 8);
    for (const auto& bubble : level["bubbles"]) {
        const auto [cx, cy] = centre(bubble["x"], bubble["y"]);
        const auto type = TypeFromCode(bubble["t"].get<int>());
        const int code = bubble["c"].get<int>();
        // A code outside the palette gives grey instead of reading past the end of the list.
        const auto body = [&](int colour) {
            return colour >= 0 && colour < std::ssize(palette.bodies) ? palette.bodies[static_cast<std::size_t>(colour)]
                                                                      : std::string("#c9ced6");
        };
        const bool hasColour = BubbleTypes::IsColor(type);
        // A pair is drawn as two half discs. Both paths run from the top of the circle to its
        // bottom; the sweep flag 0 takes the arc by the left for the first colour, and 1 by the
        // right for the second.
        if (hasColour && type == BubbleType::Normal && ColorCode::IsPair(code)) {
            svg += fmt::format(R"(<path d="M{0:.1f},{1:.1f}m0,-{2:.1f}a{2:.1f},{2:.1f} 0 0,0 0,{3:.1f}z" fill="{4}"/>)"
                               R"(<path d="M{0:.1f},{1:.1f}m0,-{2:.1f}a{2:.1f},{2:.1f} 0 0,1 0,{3:.1f}z" fill="{5}"/>)",
                               cx, cy, radius, 2 * radius, body(ColorCode::First(code)), body(ColorCode::Second(code)));
        } else {
            svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)", cx, cy, radius,
                               hasColour ? body(code) : "#c9ced6");
        }
        if (const std::string mark = Mark(type); !mark.empty()) {
            // Text is placed by its baseline, so it is lowered by 0.4 of the radius to look
            // centred.
            svg += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" font-size="{:.1f}" text-anchor="middle" )"
                               R"(font-weight="bold" fill="#1b1b1b">{}</text>)",
                               cx, cy + radius * 0.4f, radius * 1.05f, mark);
        }
    }
    // Drawn after all the bubbles so that the rings lie on top of them: solid and pale for covers,
    // dashed and pink for creators. A level may lack either list.
    for (const char* layer : {"covers", "creators"}) {
        if (!level.contains(layer)) continue;
        for (const auto& cover : level[layer]) {
            const auto [cx, cy] = centre(cover["x"], cover["y"]);
            const bool isCreator = std::string_view(layer) == "creators";
            svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="none" stroke="{}" )"
                               R"(stroke-width="{:.1f}" stroke-dasharray="{}"/>)",
                               cx, cy, radius * 0.92f, isCreator ? "#ff5fd2" : "#f4f1e8", radius * 0.22f,
                               isCreator ? "2,2" : "none");
        }
    }

    const auto& condition = level["boardCondition"];
    std::string caption = fmt::format("{} · {} · {} moves · {} colours", id.Name(), Goal(level),
                                      condition["moveCount"].get<int>(), condition["color"].size());
    const LevelStats* stats = StatsOf(id);
    const std::string rate = stats ? fmt::format("cleared {:.0f}%", 100 * stats->ClearRate()) : "";
    svg += fmt::format(R"(<text x="{}" y="{}" font-size="15" fill="#f4f1e8">{}</text>)"
                       R"(<text x="{}" y="{}" font-size="13" fill="#9fc3e6">{}</text>)",
                       left + kMargin, top + kTileHeight - 28, caption, left + kMargin, top + kTileHeight - 12, rate);
    return svg;
}

void ContactSheets::Write(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    for (const std::string set : {"MASTER", "tamskA"}) {
        const std::filesystem::path split = assets / "Data/text" / set / "split";
        int number = 1;
        // The number runs on across pages, and a new page starts only if its first level exists,
        // so no empty page is written. The first gap in the numbering ends the set.
        for (int page = 1; std::filesystem::exists(split / fmt::format("{}.txt", number)); ++page) {
            const int count = page == 1 ? kFirstPackage : kPackage;
            // Rounds up, so a part-filled row still gets its height: 10 tiles need 2 rows and 20
            // need 4.
            const int tileRows = (count + kColumns - 1) / kColumns;
            std::string svg = fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif">)"
                R"(<rect width="100%" height="100%" fill="#0b1a2a"/>)",
                kColumns * kTileWidth, static_cast<float>(tileRows) * kTileHeight);
            // Leaving at a missing file skips the increment, so the number still points at that
            // file and the page loop ends too.
            for (int i = 0; i < count; ++i, ++number) {
                const std::filesystem::path file = split / fmt::format("{}.txt", number);
                if (!std::filesystem::exists(file)) break;
                // Tiles fill row by row: i = 7 falls in column 2 of row 1, at 640 by 470.
                svg += Board(file, {set, number}, static_cast<float>(i % kColumns) * kTileWidth,
                             static_cast<float>(i / kColumns) * kTileHeight);
            }
            svg += "</svg>\n";
            const std::filesystem::path name = folder / fmt::format("{}-{:02}.svg", set, page);
            // The unnamed stream closes at the end of this statement, so the SVG is fully written
            // before RenderPng is given its path.
            std::ofstream(name) << svg;
            RenderPng(name, std::filesystem::path(name).replace_extension(".png"),
                      static_cast<int>(kColumns * kTileWidth));
        }
    }
}
