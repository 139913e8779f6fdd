// Sets a level's move budget and star scores from the casual player's plays, and writes them into the designers' level
// files. Only the numbers of "moveCount" and "starScore" change in a file; every other byte stays as it was.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "LevelStats.h"

class LevelTuning {
public:
    explicit LevelTuning(std::filesystem::path assets) : assets(std::move(assets)) {}

    // The clear rate that the budget aims at: the first levels nearly always, then a saw-tooth.
    static float TargetRate(const LevelId& level);
    // Moves on top of the budget that reaches the target on the tuning seeds, so that other seeds reach it too.
    static int SpareMoves(const LevelId& level);
    // The budget's floor: a few moves, and MASTER's for the same board in tamskA.
    int FewestMoves(const LevelId& level) const;
    // The fewest moves with which the target share of the plays cleared, with spare moves, but no more than leave
    // half the budget on average at a clear; the plays ran with moves to spare.
    void SetMoves(const LevelStats& level);
    // Nudges the budget towards the target rate, and down where clears keep more than half of it; the plays ran at
    // the level's own budget. `sure`, the sure bot's plays of the same seeds, holds the budget where that bot clears
    // at least `kSureRate` of them.
    void AdjustMoves(const LevelStats& level, const LevelStats* sure = nullptr);
    static constexpr float kSureRate = 0.86f;
    // A star for nearly every clear, and three for about the best quarter; the plays ran at the final budget.
    // `sure`, the sure bot's plays, keeps three stars within its reach.
    void SetStars(const LevelStats& level, const LevelStats* sure = nullptr);
    void Print() const;

private:
    std::filesystem::path FileOf(const LevelId& level) const;
    // The budget in the level file as it stands.
    int ReadMoves(const LevelId& level) const;
    // Replaces the value of one key in the file's text.
    void Replace(const LevelId& level, const std::string& key, const std::string& value);

    std::filesystem::path assets;
    std::vector<std::string> changes;
    // Levels that not even the moves to spare bring to their target: their boards must change.
    std::vector<std::string> walls;
};
