// The results of a run by level: the table, the summary against the targets that the game's place asks of each
// level, and the verdict of a check.
#pragma once

#include <filesystem>
#include <vector>

#include "LevelStats.h"

class LevelReport {
public:
    LevelReport(const std::vector<PlayOrder>& orders, const std::vector<PlayOutcome>& outcomes, BotPlayer player);

    const std::vector<LevelStats>& Levels() const { return levels; }
    const BotPlayer& Player() const { return player; }
    void PrintTable() const;
    void WriteTable(const std::filesystem::path& file) const;
    void PrintSummary(double wallSeconds, int jobs) const;
    // Names each level that no try cleared, or that stuck, crashed or logged an error; true when there is none.
    bool PrintCheck(int tries) const;
    // A play hung, crashed or logged an error.
    bool HasBreakage() const;

private:
    void PrintBands() const;

    std::vector<LevelStats> levels;
    BotPlayer player;
};
