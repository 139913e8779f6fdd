// Plays one level of the game as a player does, through the pointer: it reads what the screen shows (the board, the
// shooter and the next bubble, the moves and the goal), weighs every landing cell that an aim reaches for this shot
// only, may swap, and fires with an aiming error drawn from its seed. `BotPlayer` says how surely it aims and what it
// foresees. It taps through the tutorials, takes no
// bought booster and no continue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "BotPlayer.h"
#include "PlayResult.h"
#include "ShotForecast.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "support/Puzzle.h"

class Bot {
public:
    using Result = PlayResult;

    // The game stands on the play screen.
    Bot(Puzzle& game, BotPlayer player = {});

    // Plays the level of that 1-based number in the loaded data set. The seed draws the bubbles and the aiming error.
    // `extraMoves` lengthens the level's budget for this play.
    Result Play(int number, std::uint64_t seed, int extraMoves = 0);

private:
    struct Choice {
        float angle = 90;
        bool isSwap = false;
        float value = 0;
    };

    void Enter(int number);
    void TakeShot();
    Choice Choose();
    // The best aim for the bubble in the shooter now.
    std::optional<Choice> Best(const std::vector<Puzzle::Aim>& aims, const ShotForecast& board,
                               ShotForecast::Shot shot) const;
    float Value(const ShotForecast::Outcome& outcome, Point cell, int rows) const;
    void AnswerPopup();
    static ShotForecast::Shot ShotOf(const BubbleHandler* bubble);

    Puzzle& game;
    BotPlayer player;
    engine::RandomStream aimDraws;
    // The wall clock at the start of every play.
    engine::DateTime startTime;
    bool isDuckGoal = false;
    int ducksAtStart = 0;
};
