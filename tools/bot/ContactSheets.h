// Pages of all level boards, drawn from the designers' level files: one page for each package, each board with its
// number, goal, moves and colours. Each page is an SVG and a PNG beside it.
#pragma once

#include <filesystem>
#include <vector>

#include "LevelStats.h"

class ContactSheets {
public:
    // The clear rates of `levels`, where given, are printed under their boards.
    ContactSheets(std::filesystem::path assets, const std::vector<LevelStats>& levels)
        : assets(std::move(assets)), levels(levels) {}
    void Write(const std::filesystem::path& folder) const;

private:
    // The board of one level file, at the top left of its tile.
    std::string Board(const std::filesystem::path& file, const LevelId& level, float left, float top) const;
    const LevelStats* StatsOf(const LevelId& level) const;

    std::filesystem::path assets;
    const std::vector<LevelStats>& levels;
};
