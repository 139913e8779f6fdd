/*
 * Plots clear rate against level number as one SVG chart and has it rendered to a PNG. X and Y map
 * a level and a rate to the page, and everything in Write goes through them. SVG paints in the
 * order of the text, so the bands come first, then the grid and labels, and the curves last on
 * top. The limits of the bands come from LevelStats for the given player. The stats are held by
 * reference and must outlive the object.
 */
#include "DifficultyCurve.h"

#include <fmt/format.h>

#include <fstream>

#include "SvgPicture.h"

namespace {

constexpr float kWidth = 1600;
constexpr float kHeight = 560;
constexpr float kLeft = 60;
constexpr float kRight = 20;
constexpr float kTop = 40;
constexpr float kBottom = 50;
constexpr int kLastLevel = 290;

// Each level owns a slot about 5.2 wide and sits in its middle, so 0.5 maps to the left edge at 60
// and 290.5 to the right edge at 1580.
float X(float number) {
    return kLeft + (number - 0.5f) / kLastLevel * (kWidth - kLeft - kRight);
}
// Page y grows downward, so the rate is turned over: 1 lies at 40 and 0 at 510.
float Y(float rate) {
    return kTop + (1 - rate) * (kHeight - kTop - kBottom);
}

}  // namespace

void DifficultyCurve::Write(const std::filesystem::path& svg) const {
    std::ofstream out(svg);
    out << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" )"
                       R"(font-size="14">)"
                       "\n",
                       kWidth, kHeight);
    out << fmt::format(R"(<rect width="{}" height="{}" fill="#fbf8f1"/>)"
                       "\n",
                       kWidth, kHeight);
    // The bands that each level's place asks for, in green, and what no level may fall under, in red.
    const auto band = [&](float from, float to, float low, float high, const char* colour) {
        // The higher rate has the smaller y, so it gives the top edge, and the height comes out
        // positive as long as low is not above high.
        out << fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"/>)"
                           "\n",
                           X(from), Y(high), X(to) - X(from), Y(low) - Y(high), colour);
    };
    // The limits of one level stand for its whole stretch: 1 to 10, 11 to 50, and 51 to the end.
    const LevelId first{"MASTER", 1};
    const LevelId early{"MASTER", 11};
    const LevelId later{"MASTER", 51};
    // The halves make a band cover the full slots of its first and last levels.
    band(0.5f, 10.5f, LevelStats::LowestRate(first, player), 1, "#d6efd2");
    band(10.5f, 50.5f, LevelStats::LowestRate(early, player), 1, "#d6efd2");
    // For the default player the last stretch is open to the top; any other player also has a
    // highest rate there.
    if (player == BotPlayer{}) {
        band(50.5f, kLastLevel + 0.5f, LevelStats::LowestRate(later, player), 1, "#d6efd2");
    } else {
        // The saw-tooth lies between about 45% and 90%.
        constexpr float kToothLow = 0.45f;
        band(50.5f, kLastLevel + 0.5f, kToothLow, LevelStats::HighestRate(later, player), "#d6efd2");
    }
    band(50.5f, kLastLevel + 0.5f, 0, LevelStats::LowestRate(later, player), "#f6d5d0");
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const float rate = static_cast<float>(tenth) / 10;
        out << fmt::format(R"(<line x1="{}" x2="{}" y1="{:.1f}" y2="{:.1f}" stroke="#ccc"/>)"
                           R"(<text x="{}" y="{:.1f}" text-anchor="end">{}%</text>)"
                           "\n",
                           kLeft, kWidth - kRight, Y(rate), Y(rate), kLeft - 6, Y(rate) + 5, tenth * 10);
    }
    // Steps by 10 up to 50 and by 20 after it, so the marks run 50, 70, 90 and end exactly on 290.
    for (int number = 10; number <= kLastLevel; number += number < 50 ? 10 : 20) {
        // The extra half puts the line at the end of the level's slot, between it and the next
        // level, where the bands also break.
        out << fmt::format(R"(<line x1="{0:.1f}" x2="{0:.1f}" y1="{1}" y2="{2}" stroke="#ddd"/>)"
                           R"(<text x="{0:.1f}" y="{3}" text-anchor="middle">{4}</text>)"
                           "\n",
                           X(static_cast<float>(number) + 0.5f), kTop, kHeight - kBottom, kHeight - kBottom + 20,
                           number);
    }
    out << fmt::format(R"(<text x="{}" y="24" font-size="18">Clear rate by level: {}</text>)"
                       R"(<text x="{}" y="{}" text-anchor="end">level</text>)"
                       "\n",
                       kLeft, player.Description(), kWidth - kRight, kHeight - 8);

    for (const std::string set : {"MASTER", "tamskA"}) {
        std::string points;
        for (const LevelStats& level : levels) {
            // A level without plays has no rate to show, so the curve runs straight from the level
            // before it to the one after.
            if (level.level.dataSet != set || level.plays == 0) continue;
            // The line joins points in the order of the list, so the levels of a set must come in
            // rising number for it to run left to right.
            points += fmt::format("{:.1f},{:.1f} ", X(static_cast<float>(level.level.number)), Y(level.ClearRate()));
        }
        if (points.empty()) continue;
        const bool isMaster = set == "MASTER";
        out << fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{}"/>)"
                           "\n",
                           points, isMaster ? "#2a6fb0" : "#e07b12", isMaster ? 1.6 : 2.4);
    }
    out << fmt::format(R"(<text x="{}" y="24" fill="#2a6fb0">MASTER</text>)"
                       R"(<text x="{}" y="24" fill="#e07b12">tamskA</text>)"
                       "\n</svg>\n",
                       kWidth - 260, kWidth - 170);
    // Closing flushes the buffered text; without it RenderPng could find a cut-off file.
    out.close();
    RenderPng(svg, std::filesystem::path(svg).replace_extension(".png"), static_cast<int>(kWidth));
}
