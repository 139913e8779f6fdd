#pragma once

enum class ContinueResult { ADDFIVEMOVE, ADDFIVEMOVEBOMB, ADDFIVEMOVEBOMBROCKET, ADDTHREEMOVE, STOP };

// What a continue gives. Each item takes the place of a move.
struct ContinueGrant {
    static constexpr ContinueGrant Of(ContinueResult result) {
        switch (result) {
            case ContinueResult::ADDFIVEMOVE: return {5, 0};
            case ContinueResult::ADDFIVEMOVEBOMB: return {4, 1};
            case ContinueResult::ADDFIVEMOVEBOMBROCKET: return {3, 2};
            case ContinueResult::ADDTHREEMOVE: return {3, 0};
            case ContinueResult::STOP: break;
        }
        return {0, 0};
    }

    int moves;
    int items;  // The first is a bomb, the second a rocket.
};

// The continue that is on offer.
struct ContinueOffer {
    // `levelNumber` is 0-based.
    static ContinueOffer For(int continuesTaken, int levelNumber);

    bool IsFree() const { return price == 0; }

    ContinueResult result = ContinueResult::ADDFIVEMOVE;
    int price = 0;
    // A player short of coins may watch a video instead.
    bool allowsVideo = false;
};
