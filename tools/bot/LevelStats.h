// The plays of one level summed up, and what the level's targets ask of them.
#pragma once

#include <vector>

#include "LevelRun.h"

struct LevelStats {
    LevelId level;
    int plays = 0;
    int clears = 0;
    int stuck = 0;
    int crashed = 0;
    int errors = 0;
    std::array<int, 4> stars{};  // Clears by stars earned.
    std::vector<int> movesLeft;  // Of each clear.
    std::vector<int> scores;     // Of each clear.
    // Of each play: the moves that a clear needed, or -1 for a fail.
    std::vector<int> movesUsed;
    int moveBudget = 0;
    float seconds = 0;

    void Add(const PlayOutcome& outcome);
    float ClearRate() const { return plays ? static_cast<float>(clears) / static_cast<float>(plays) : 0; }
    float MeanMovesLeft() const;
    // The lowest clear rate that the level's place in the game asks of that player, and the highest. The casual
    // player's targets hold for any player other than the sure bot.
    static float LowestRate(const LevelId& level, const BotPlayer& player);
    static float HighestRate(const LevelId& level, const BotPlayer& player);
};
