// How one play of a level went.
#pragma once

struct PlayResult {
    bool isCleared = false;
    int movesLeft = 0;
    int moveBudget = 0;
    // The fewest moves with which this play would have gone the same way: the budget less the fewest moves that were
    // ever left. Bubbles that grant moves make it smaller than the shots taken.
    int movesNeeded = 0;
    int stars = 0;
    int score = 0;
    int shots = 0;
    bool isStuck = false;  // A turn or the clear never ended.
};
