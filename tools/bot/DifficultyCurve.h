// The clear rate of every level along the game, drawn against the bands that the levels' places ask for: an SVG
// and a PNG beside it.
#pragma once

#include <filesystem>
#include <vector>

#include "LevelStats.h"

class DifficultyCurve {
public:
    explicit DifficultyCurve(const std::vector<LevelStats>& levels) : levels(levels) {}
    void Write(const std::filesystem::path& svg) const;

private:
    const std::vector<LevelStats>& levels;
};
