// The clear rate of every level along the game for one player, drawn against the bands that the levels' places ask
// of that player: an SVG and a PNG beside it.
#pragma once

#include <filesystem>
#include <vector>

#include "LevelStats.h"

class DifficultyCurve {
public:
    DifficultyCurve(const std::vector<LevelStats>& levels, BotPlayer player) : levels(levels), player(player) {}
    void Write(const std::filesystem::path& svg) const;

private:
    const std::vector<LevelStats>& levels;
    BotPlayer player;
};
