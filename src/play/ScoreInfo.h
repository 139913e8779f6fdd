#pragma once

#include <array>
#include <memory>
#include <vector>

#include "board/bubble/BubbleHandler.h"

// The score of one attempt at a level, with its combo and booster counters. It survives a continue, and is handed to
// the play screen when the level is cleared.
struct ScoreInfo {
    // The bonus of a turn is its pop or drop score times the entry for its combo count.
    static constexpr std::array popComboMultiple{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr std::array dropComboMultiple{2, 4, 6};

    int score = 0;
    int star = 0;  // Written by the score bar.

    // Runs of turns, counted from 0; -1 when there is no run.
    int popCombo = -1;
    int boosterPopCombo = -1;  // Only plain shots count, towards the rocket.
    int dropCombo = -1;
    int dropCount = 0;  // Bubbles dropped by plain shots, towards the bomb.

    // Of the current turn.
    int popScore = 0;
    int dropScore = 0;
    std::vector<Vec3> popComboPositions;
    std::vector<Vec3> dropComboPositions;
    // The bubbles whose pop has yet to report, each once. The match phase waits until there are none.
    BubbleList matchBubbles;
};

using ScoreInfoPtr = std::shared_ptr<ScoreInfo>;
