/*
 * Folds single plays into per-level totals, and picks the band of clear rates that a level's
 * number and the player call for. Add takes one play per call: movesUsed grows every time,
 * movesLeft and scores only on a clear, so those two run in the order of the clears, not of the
 * plays.
 */
#include "LevelStats.h"

#include <numeric>

void LevelStats::Add(const PlayOutcome& outcome) {
    ++plays;
    stuck += outcome.isStuck ? 1 : 0;
    crashed += outcome.hasCrashed ? 1 : 0;
    errors += outcome.errors;
    seconds += outcome.seconds;
    moveBudget = std::max(moveBudget, outcome.moveBudget);
    if (!outcome.isCleared) {
        // The -1 keeps a fail in the list, so that shares taken over movesUsed count it.
        movesUsed.push_back(-1);
        return;
    }
    ++clears;
    ++stars[static_cast<std::size_t>(std::clamp(outcome.stars, 0, 3))];
    movesLeft.push_back(outcome.movesLeft);
    scores.push_back(outcome.score);
    movesUsed.push_back(outcome.movesNeeded);
}

float LevelStats::MeanMovesLeft() const {
    if (movesLeft.empty()) return 0;
    return static_cast<float>(std::accumulate(movesLeft.begin(), movesLeft.end(), 0)) /
           static_cast<float>(movesLeft.size());
}

float LevelStats::LowestRate(const LevelId& level, const BotPlayer& player) {
    constexpr float kFirstTen = 0.95f;
    constexpr float kToFifty = 0.70f;
    constexpr float kLater = 0.35f;
    // The sure bot clears every level at least this often.
    constexpr float kBot = 0.70f;
    if (level.number <= 10) return kFirstTen;
    if (player == BotPlayer{}) return kBot;
    return level.number <= 50 ? kToFifty : kLater;
}

float LevelStats::HighestRate(const LevelId& level, const BotPlayer& player) {
    constexpr float kLater = 0.90f;
    return level.number <= 50 || player == BotPlayer{} ? 1.0f : kLater;
}
